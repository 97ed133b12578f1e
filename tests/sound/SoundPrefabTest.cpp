/*
 * Loads the real sound controller prefab into a scene with a headless audio system, then checks
 * its clips and its players. The fixture rebuilds the scene for each test and keeps two borrowed
 * pointers, one to the audio system and one to the controller. One test walks a table of clip
 * slots and asks the audio system to load each path; the other reads the players' settings and
 * then starts music to see what really plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/RegisterSound.h"
#include "audio/SoundController.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

// The shipped controller: every slot names a real, audible clip and the players are wired.
class SoundPrefabTest : public ::testing::Test {
protected:
    // The component types are registered before the prefab that holds them is loaded, and the
    // audio system joins the scene before the prefab is instantiated. Both asserts are fatal, so a
    // test body does not run with a null controller.
    void SetUp() override {
        RegisterSoundComponents();
        audio = scene.AddSystem(
            std::make_unique<engine::AudioSystem>(engine::AudioSettings{.isHeadless = true}));
        engine::GameObject* root =
            engine::Prefab::Instantiate(engine::Prefab::Load("Audio/SoundController"), scene);
        ASSERT_NE(root, nullptr);
        sound = root->GetComponent<SoundController>();
        ASSERT_NE(sound, nullptr);
    }

    // The scene takes ownership of the audio system through the unique_ptr and holds the
    // instantiated prefab, so the two pointers below are valid only while it lives.
    engine::Scene scene;
    engine::AudioSystem* audio = nullptr;
    SoundController* sound = nullptr;
};

TEST_F(SoundPrefabTest, EverySlotHasItsOwnAudibleClip) {
    const SoundController& s = *sound;
    struct Slot {
        const char* name;
        // Fields that hold one clip are wrapped in a one-element list, so one loop can check both
        // kinds of slot.
        ClipList clips;
        size_t atLeast = 1;
    };
    const std::vector<Slot> slots = {
        {"listMusicMainMenu", s.listMusicMainMenu, 2},
        {"listMusicSelectLevel", s.listMusicSelectLevel},
        {"listMusicGamePlay", s.listMusicGamePlay, 2},
        {"listMusicShopPopup", s.listMusicShopPopup},
        {"listSoundWinPopup", s.listSoundWinPopup},
        {"listSoundLosePopup", s.listSoundLosePopup},
        {"mainButton", {s.mainButton}},
        {"hintButton", {s.hintButton}},
        {"playButton", {s.playButton}},
        {"choiceLevel", {s.choiceLevel}},
        {"openSetting", {s.openSetting}},
        {"closeSetting", {s.closeSetting}},
        {"scrollPage", {s.scrollPage}},
        {"popupDailyBonusShow", {s.popupDailyBonusShow}},
        {"buttonDailyBonusCollect", {s.buttonDailyBonusCollect}},
        {"popupCoinBonusShow", {s.popupCoinBonusShow}},
        {"popupSpinShow", {s.popupSpinShow}},
        {"spinFx", {s.spinFx}},
        {"spinCollectCoin", {s.spinCollectCoin}},
        {"spinCollectItem", {s.spinCollectItem}},
        {"btnGetItCollect", {s.btnGetItCollect}},
        {"popupGetItShow", {s.popupGetItShow}},
        {"popupStoreShow", {s.popupStoreShow}},
        {"storeChooseItem", {s.storeChooseItem}},
        {"powerUse", {s.powerUse}},
        {"magnetUse", {s.magnetUse}},
        {"collectCoin", {s.collectCoin}},
        {"detectSound", {s.detectSound}},
        {"earnItem", {s.earnItem}},
        {"winSound", s.winSound},
        {"loseSound", s.loseSound},
        {"jumpSoundMale", s.jumpSoundMale, 2},
        {"jumpSoundFemale", s.jumpSoundFemale, 2},
        {"trapSoundMale", s.trapSoundMale, 2},
        {"trapSoundFemale", s.trapSoundFemale, 2},
    };
    // Shared by all slots, so a clip fails whether it is repeated inside one list or used by two
    // different slots.
    std::vector<std::string> seen;
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        // A wrapped single clip has size 1 by construction, so this check matters for the real
        // lists; a single clip is tested by the sound check below.
        EXPECT_GE(slot.clips.size(), slot.atLeast);
        for (const engine::AssetPath& clip : slot.clips) {
            EXPECT_TRUE(audio->LoadClip(clip.path)->HasSound()) << clip.path;
            // Counted before the path is added, otherwise each clip would find itself.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), clip.path), 0) << clip.path;
            seen.push_back(clip.path);
        }
    }
}

TEST_F(SoundPrefabTest, PlayersAreWiredAsAuthored) {
    // Fatal, because the lines below dereference all three players.
    ASSERT_TRUE(sound->backgroundSource && sound->effectSource && sound->drawSource);
    EXPECT_TRUE(sound->isReady);
    EXPECT_TRUE(sound->backgroundSource->IsMusic());
    EXPECT_TRUE(sound->backgroundSource->IsLoop());
    EXPECT_FALSE(sound->effectSource->IsMusic());
    ASSERT_TRUE(sound->drawSource->Clip());
    EXPECT_TRUE(sound->drawSource->Clip()->HasSound());
    // The draw player has its clip assigned in advance but must stay silent until something starts
    // it.
    EXPECT_FALSE(sound->drawSource->IsPlaying());

    scene.Tick(1.0f / 60);
    sound->PlayBackgroundSound(sound->listMusicGamePlay);
    auto playing = audio->Playing();
    // Exactly one entry means that neither the frame just run nor the two-clip minimum of the list
    // led to a second sound; the flags then show that the one playing is looping music.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing[0].isMusic && playing[0].isLoop);
}

}  // namespace
