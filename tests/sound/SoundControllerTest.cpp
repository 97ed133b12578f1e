/*
 * Drives SoundController through a headless AudioSystem and judges it by the sounds that system
 * reports as playing. The fixture builds a controller with separate players for music, one-shot
 * effects and the draw sound, then moves game time on in fixed frames. The music tests walk along
 * a fade and compare volume and track at chosen moments, while the others look at effects, the
 * stored switches and the life of the single instance. Prefs, the random generator and the static
 * instance are shared by the whole process, so each test starts by clearing the prefs and seeding
 * the generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"

using engine::AudioSource;
using engine::AudioSystem;
using Playing = AudioSystem::PlayingSound;

namespace {

// Sixty ticks make one second of game time, so a point such as 0.5 s falls exactly on a frame, the
// thirtieth.
constexpr float Frame = 1.0f / 60.0f;
// Wide enough for the rounding of many summed steps, yet far below the 1/60 (about 0.017) by which
// a one-second fade moves per frame. A fade that is one frame early or late therefore fails.
constexpr float Tolerance = 1e-3f;

// The menu and game lists hold two tracks, so tests can only ask whether the pick is in the list.
// The store list holds one, which lets a test name the exact clip.
const ClipList MenuTracks{{"Sounds/music_menu"}, {"Sounds/music_menu_2"}};
const ClipList StoreTracks{{"Sounds/music_shop"}};
const ClipList GameTracks{{"Sounds/music_gameplay"}, {"Sounds/music_gameplay_2"}};

bool Contains(const ClipList& list, const std::string& clip) {
    return std::any_of(list.begin(), list.end(),
                       [&](const engine::AssetPath& p) { return p.path == clip; });
}

// A controller built the way its prefab builds it: three players on child objects.
class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::DeleteAll();
        // The generator is shared between tests; a fixed seed makes the random picks the same on
        // each run, whatever ran before.
        engine::Random::Shared().Seed(7);
        // The scene owns the system. The raw pointer kept here is valid as long as the scene
        // member is.
        audio = scene.AddSystem(
            std::make_unique<AudioSystem>(engine::AudioSettings{.isHeadless = true}));
    }
    void TearDown() override { engine::Prefs::DeleteAll(); }

    SoundController* MakeController(const char* name = "SoundController") {
        engine::GameObject* root = scene.CreateObject(name);
        // The component is created before its players and lists are assigned, and no tick may come
        // in between, so that the first frame finds everything in place. The stored switches are
        // read already at this point, so a test that needs them changed must do so before calling
        // MakeController.
        auto* sound = root->AddComponent<SoundController>();
        auto* background = scene.CreateObject("Background", root)->AddComponent<AudioSource>();
        background->SetMusic(true);
        background->SetLoop(true);
        sound->backgroundSource = background;
        sound->effectSource = scene.CreateObject("Effects", root)->AddComponent<AudioSource>();
        sound->drawSource = scene.CreateObject("Draw", root)->AddComponent<AudioSource>();
        // The draw player keeps one clip of its own, so its position can be followed and a second
        // start refused while it plays.
        sound->drawSource->SetClip(audio->LoadClip("Sounds/draw"));
        sound->listMusicMainMenu = MenuTracks;
        sound->listMusicShopPopup = StoreTracks;
        sound->listMusicGamePlay = GameTracks;
        sound->listSoundWinPopup = {{"Sounds/win_popup"}};
        sound->mainButton = {"Sounds/button_main"};
        sound->jumpSoundMale = {{"Sounds/jump_male_1"}, {"Sounds/jump_male_2"}};
        sound->jumpSoundFemale = {{"Sounds/jump_female_1"}, {"Sounds/jump_female_2"}};
        return sound;
    }
    // The controller as the game starts it: created, then its first frame.
    SoundController* StartController() {
        SoundController* sound = MakeController();
        scene.Tick(Frame);
        return sound;
    }
    // On return a menu track plays at full volume, with no fade-in left to run. The fade tests
    // take this as their starting point of 1.0.
    SoundController* StartWithMenuMusic() {
        SoundController* sound = StartController();
        sound->PlayBackgroundSound(MenuTracks);
        scene.Tick(Frame);
        return sound;
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. A step from 59/60 to 1.0 comes to about one
        // frame, and if the product were 0.9999 plain truncation would run none.
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i)
            scene.Tick(Frame);
    }
    std::optional<Playing> Music() const {
        for (const Playing& p : audio->Playing())
            if (p.isMusic) return p;
        return std::nullopt;
    }
    // Keeps the order of the audio system's own list. Callers use back() for the sound started
    // last.
    std::vector<Playing> Effects() const {
        std::vector<Playing> effects;
        for (const Playing& p : audio->Playing())
            if (!p.isMusic) effects.push_back(p);
        return effects;
    }

    engine::Scene scene;
    AudioSystem* audio = nullptr;
};

// --- switches ------------------------------------------------------------------------------

TEST_F(SoundControllerTest, SwitchesAreReadAtCreationAndWrittenBack) {
    // Set before the controller exists, because the switch is read at creation. The music switch
    // is left alone and shows its default, on.
    LocalStorage::SetIsSoundEnable(false);
    SoundController* sound = MakeController();
    EXPECT_FALSE(sound->SoundEnable());
    EXPECT_TRUE(sound->MusicEnable());

    sound->SetSoundEnable(true);
    sound->SetMusicEnable(false);
    EXPECT_TRUE(LocalStorage::IsSoundEnable());
    EXPECT_FALSE(LocalStorage::IsMusicEnable());
}

TEST_F(SoundControllerTest, MusicOffAtStartPlaysNothingUntilSwitchedOn) {
    LocalStorage::SetIsMusicEnable(false);
    SoundController* sound = StartController();
    sound->PlayBackgroundSound(GameTracks);
    sound->PlayBackgroundSound(MenuTracks);
    Run(3.0);
    EXPECT_FALSE(Music());
    // The player has no clip either, so the two requests made while music was off have not even
    // loaded a track.
    EXPECT_FALSE(sound->backgroundSource->Clip());

    sound->SetMusicEnable(true);
    sound->UpdateSoundBackground();
    // No tick has run since the switch, so the track must start at once and at full volume.
    auto music = Music();
    ASSERT_TRUE(music);
    EXPECT_TRUE(Contains(MenuTracks, music->clip));
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
    EXPECT_TRUE(LocalStorage::IsMusicEnable());
}

// --- music fades ---------------------------------------------------------------------------

struct FadePoint {
    double at;          // seconds since the change was asked for
    float volume;       // of the background player
    const char* music;  // "menu", "store" or "none": what the music channel plays
};

class MusicFadeTest : public SoundControllerTest {
protected:
    // Times count from the call of Walk, not from the start of the test, and must not decrease,
    // since only the difference to the previous point is run. Both the player's volume and that of
    // the sound in the music channel are compared, so a fade that never reaches the channel is
    // noticed. If music is missing where a track is expected, the walk ends there, because ASSERT
    // returns from this function.
    void Walk(SoundController* sound, const std::vector<FadePoint>& points) {
        double now = 0.0;
        for (const FadePoint& p : points) {
            Run(p.at - now);
            now = p.at;
            SCOPED_TRACE("at " + std::to_string(p.at) + " s");
            EXPECT_NEAR(sound->backgroundSource->Volume(), p.volume, Tolerance);
            auto music = Music();
            if (std::string(p.music) == "none") {
                EXPECT_FALSE(music);
                EXPECT_FALSE(sound->backgroundSource->Clip());
            } else {
                ASSERT_TRUE(music);
                // Any name other than "none" and "menu" is taken as the store.
                const ClipList& list = std::string(p.music) == "menu" ? MenuTracks : StoreTracks;
                EXPECT_TRUE(Contains(list, music->clip)) << music->clip;
                EXPECT_NEAR(music->volume, p.volume, Tolerance);
            }
        }
    }
};

TEST_F(MusicFadeTest, OpeningTheStoreFadesOutSwitchesAndFadesIn) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayBackgroundSound(StoreTracks);
    // One second down and one second up, with the track changed in silence. After 59 frames the
    // volume is 1 - 59/60 = 1/60 and the menu track still plays; the next frame reaches 0 and
    // brings the store track.
    Walk(sound, {{0.5, 0.5f, "menu"},
                 {59.0 / 60, 1.0f / 60, "menu"},
                 {1.0, 0.0f, "store"},
                 {1.5, 0.5f, "store"},
                 {2.0, 1.0f, "store"},
                 {3.0, 1.0f, "store"}});
}

TEST_F(MusicFadeTest, MusicOffFadesOutOverOneSecondAndClears) {
    SoundController* sound = StartWithMenuMusic();
    sound->SetMusicEnable(false);
    sound->UpdateSoundBackground();
    // The second half rises on a silent player.
    Walk(sound,
         {{0.5, 0.5f, "menu"}, {1.0, 0.0f, "none"}, {1.5, 0.5f, "none"}, {2.0, 1.0f, "none"}});
    EXPECT_FALSE(LocalStorage::IsMusicEnable());
}

TEST_F(MusicFadeTest, MusicBackOnStartsAMenuTrackAtOnce) {
    SoundController* sound = StartWithMenuMusic();
    sound->SetMusicEnable(false);
    sound->UpdateSoundBackground();
    // Long enough for both halves of the fade, so the player is back at volume 1.0 with no clip
    // when music is switched on.
    Run(2.5);
    sound->SetMusicEnable(true);
    sound->UpdateSoundBackground();
    // The point at 0.0 is checked before any tick, which rules out a fade-in.
    Walk(sound, {{0.0, 1.0f, "menu"}, {0.5, 1.0f, "menu"}, {1.5, 1.0f, "menu"}});
}

TEST_F(MusicFadeTest, ANewChangeCancelsTheFadeInProgress) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayBackgroundSound(GameTracks);
    Run(0.5);
    // The store wins: its fade starts over from full and its midpoint picks a store track.
    sound->PlayBackgroundSound(StoreTracks);
    // At 0.25 s the old fade would have gone on from 0.5 to 0.25, and at 0.5 s it would have
    // brought in a game track. The 0.75 shows that only the new fade is running.
    Walk(sound, {{0.25, 0.75f, "menu"}, {1.0, 0.0f, "store"}, {2.0, 1.0f, "store"}});
}

TEST_F(MusicFadeTest, AStopCancelsASwitch) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayBackgroundSound(StoreTracks);
    Run(0.5);
    sound->StopBackgroundSound();
    // The stop also starts over from full volume. At 0.5 s the cancelled switch would have reached
    // its midpoint and a store track, but the menu track is still there at half volume.
    Walk(sound, {{0.5, 0.5f, "menu"}, {1.0, 0.0f, "none"}, {3.0, 1.0f, "none"}});
}

TEST_F(MusicFadeTest, TheSameListAgainStillFadesToANewPick) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayBackgroundSound(MenuTracks);
    // The new pick may be the same one of the two tracks, so only the fade and the list are
    // checked.
    Walk(sound, {{0.5, 0.5f, "menu"}, {1.0, 0.0f, "menu"}, {2.0, 1.0f, "menu"}});
}

TEST_F(MusicFadeTest, TheFadeFollowsGameTime) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayBackgroundSound(StoreTracks);
    Run(0.5);
    // With the time scale at zero, 120 more ticks must leave the volume at 0.5. The remaining 30
    // frames of the fade-out then run as if there had been no pause.
    scene.GetClock().timeScale = 0.0f;
    Run(2.0);
    EXPECT_NEAR(sound->backgroundSource->Volume(), 0.5f, Tolerance);
    scene.GetClock().timeScale = 1.0f;
    Walk(sound, {{0.5, 0.0f, "store"}});
}

// Asks for the store music from its own frame update, which runs before the controller's.
class StoreOpener : public engine::Component {
public:
    SoundController* sound = nullptr;
    // Limits the opener to one request. Asking again in each frame would restart the fade every
    // time and it would never reach its midpoint.
    bool hasOpened = false;
    void Update() override {
        if (!sound || hasOpened) return;
        hasOpened = true;
        sound->PlayBackgroundSound(StoreTracks);
    }
};

TEST_F(MusicFadeTest, AChangeAskedForMidFrameCountsFromTheNextFrame) {
    // Created before the controller so that its Update comes first in the frame. Its sound pointer
    // stays null until the menu music is playing, which keeps the request out of the starting
    // frames.
    auto* opener = scene.CreateObject("Store")->AddComponent<StoreOpener>();
    SoundController* sound = StartWithMenuMusic();
    opener->sound = sound;
    scene.Tick(Frame);
    ASSERT_TRUE(opener->hasOpened);
    // The frame in which the request was made is not counted. If it were, the volume at 0.0 would
    // already be 59/60, which lies outside the tolerance.
    Walk(sound, {{0.0, 1.0f, "menu"}, {0.5, 0.5f, "menu"}, {1.0, 0.0f, "store"}});
}

// --- ducking -------------------------------------------------------------------------------

TEST_F(MusicFadeTest, DuckingWithDelayThree) {
    SoundController* sound = StartWithMenuMusic();
    sound->ControlBGM(3.0f);
    // The delay of 3 counts from the call and includes the fade-out: down from 0 to 1 s, silent
    // until 3 s, back up by 4 s. The track is never changed.
    Walk(sound, {{0.5, 0.5f, "menu"},
                 {1.0, 0.0f, "menu"},
                 {2.0, 0.0f, "menu"},
                 {3.0, 0.0f, "menu"},
                 {3.5, 0.5f, "menu"},
                 {4.0, 1.0f, "menu"},
                 {5.0, 1.0f, "menu"}});
}

// An audio ad holds the music down for as long as it runs, whatever other duck ends meanwhile
// (a win jingle's), and lets it back up when it ends; a release without a hold changes nothing.
TEST_F(MusicFadeTest, AHeldDuckLastsUntilReleased) {
    SoundController* sound = StartWithMenuMusic();
    sound->ReleaseBGM();
    sound->HoldBGMDown();
    Walk(sound, {{0.5, 0.5f, "menu"}, {1.0, 0.0f, "menu"}});
    // On its own this duck would have the music back at full after 4 s. Under the hold it neither
    // lifts the volume nor starts again from full, so the walk reads 0 from its first point on.
    sound->ControlBGM(3.0f);
    Walk(sound, {{0.5, 0.0f, "menu"}, {5.0, 0.0f, "menu"}, {40.0, 0.0f, "menu"}});
    sound->ReleaseBGM();
    Walk(sound, {{0.5, 0.5f, "menu"}, {1.0, 1.0f, "menu"}, {5.0, 1.0f, "menu"}});
}

TEST_F(SoundControllerTest, WinPopupDucksTheMusicAndPlaysItsJingle) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayWinPopup();
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].clip, "Sounds/win_popup");
    // At 2 s the music is fully down, and at 4 s it is back at full volume.
    Run(2.0);
    EXPECT_NEAR(sound->backgroundSource->Volume(), 0.0f, Tolerance);
    Run(2.0);
    EXPECT_NEAR(sound->backgroundSource->Volume(), 1.0f, Tolerance);
}

// --- effects -------------------------------------------------------------------------------

TEST_F(SoundControllerTest, SoundOffMutesEffectsButNotMusic) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayAudioClip(sound->mainButton);
    ASSERT_EQ(Effects().size(), 1u);

    sound->SetSoundEnable(false);
    // Each of these three calls would add a sound if the switch were ignored; the count stays at
    // the one click that was already playing.
    sound->PlayAudioClip(sound->mainButton);
    sound->PlaySoundJump(true);
    sound->PlaySoundDraw();
    sound->StopCurrentSound();  // does not stop what already plays
    EXPECT_EQ(Effects().size(), 1u);
    EXPECT_FALSE(LocalStorage::IsSoundEnable());

    sound->PlayBackgroundSound(StoreTracks);
    // Two seconds cover the whole change of track, so the music is at full volume again.
    Run(2.0);
    auto music = Music();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->clip, "Sounds/music_shop");
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(SoundControllerTest, StopCurrentSoundStopsEveryOneShot) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayAudioClip(sound->mainButton);
    sound->PlaySoundJump(false);
    ASSERT_EQ(Effects().size(), 2u);
    sound->StopCurrentSound();
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(Music());
}

TEST_F(SoundControllerTest, OneShotsOverlapAtTheEffectLevel) {
    SoundController* sound = StartController();
    sound->PlayAudioClip(sound->mainButton);
    sound->PlayAudioClip(sound->mainButton);
    auto effects = Effects();
    ASSERT_EQ(effects.size(), 2u);
    // The same clip twice gives two sounds side by side, not a restart of the first.
    EXPECT_FLOAT_EQ(effects[1].volume, sound->volSound);
}

TEST_F(SoundControllerTest, NotReadyPlaysAndStopsNothing) {
    SoundController* sound = StartWithMenuMusic();
    sound->PlayAudioClip(sound->mainButton);
    // From here on the controller ignores requests to play, to stop and to change the music, even
    // when the music switch is turned off.
    sound->isReady = false;
    sound->PlayAudioClip(sound->mainButton);
    sound->StopCurrentSound();
    sound->PlayBackgroundSound(StoreTracks);
    sound->SetMusicEnable(false);
    sound->UpdateSoundBackground();
    Run(2.0);
    EXPECT_EQ(Effects().size(), 0u);  // the first click ran out on its own
    auto music = Music();
    ASSERT_TRUE(music);
    // The volume alone would prove little, since a finished change of track also ends at 1.0 after
    // 2 s. It is the menu track still playing that shows nothing was started.
    EXPECT_TRUE(Contains(MenuTracks, music->clip));
    EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(SoundControllerTest, RandomPicksStayInTheirList) {
    SoundController* sound = StartController();
    std::vector<std::string> male, female;
    for (int i = 0; i < 40; ++i) {
        sound->PlaySoundJump(true);
        male.push_back(Effects().back().clip);
        sound->PlaySoundJump(false);
        female.push_back(Effects().back().clip);
        // Clears the round's sounds, so they do not pile up over the 40 rounds.
        sound->StopCurrentSound();
    }
    for (const std::string& clip : male)
        EXPECT_TRUE(Contains(sound->jumpSoundMale, clip)) << clip;
    for (const std::string& clip : female)
        EXPECT_TRUE(Contains(sound->jumpSoundFemale, clip)) << clip;
    // Both alternatives come up.
    EXPECT_NE(std::count(male.begin(), male.end(), "Sounds/jump_male_1"), 0);
    EXPECT_NE(std::count(male.begin(), male.end(), "Sounds/jump_male_2"), 0);
}

TEST_F(SoundControllerTest, AnEmptyListPlaysNothing) {
    SoundController* sound = StartController();
    // MakeController fills no trap list, so this call finds nothing to pick from. The next one
    // passes an empty list directly.
    sound->PlaySoundTrap(true);
    sound->PlayBackgroundSound({});
    EXPECT_TRUE(audio->Playing().empty());
}

TEST_F(SoundControllerTest, DrawPlayerStartsOnlyWhenIdle) {
    SoundController* sound = StartController();
    sound->PlaySoundDraw();
    ASSERT_TRUE(sound->drawSource->IsPlaying());
    Run(0.5);
    sound->PlaySoundDraw();  // no restart
    // A restart would have put the position back to 0. The margin of 0.02 is a little more than
    // one frame.
    EXPECT_NEAR(sound->drawSource->Time(), 0.5, 0.02);
    // Together with the first half second this outlasts the clip, so the player is idle and may
    // start again.
    Run(1.0);
    ASSERT_FALSE(sound->drawSource->IsPlaying());
    sound->PlaySoundDraw();
    EXPECT_TRUE(sound->drawSource->IsPlaying());
}

// --- the singleton -------------------------------------------------------------------------

TEST_F(SoundControllerTest, TheFirstInstanceSurvivesScenesAndDuplicatesDestroyThemselves) {
    SoundController* first = StartWithMenuMusic();
    EXPECT_EQ(SoundController::instance, first);
    EXPECT_TRUE(first->GetGameObject().IsPersistent());

    SoundController* duplicate = MakeController("SoundController (2)");
    engine::Ref<engine::GameObject> duplicateObject(&duplicate->GetGameObject());
    duplicate->PlayBackgroundSound(StoreTracks);  // a duplicate is inert until it is gone
    scene.Tick(Frame);
    EXPECT_FALSE(duplicateObject);
    EXPECT_EQ(SoundController::instance, first);

    scene.ClearSceneObjects();
    scene.Tick(Frame);
    ASSERT_EQ(SoundController::instance, first);
    auto music = Music();
    ASSERT_TRUE(music);
    // A menu track is still playing, so the duplicate's request for store music had no effect on
    // the first controller.
    EXPECT_TRUE(Contains(MenuTracks, music->clip));

    // Destroying the real instance must also clear the static pointer, or later callers would
    // reach a dead object.
    scene.Destroy(&first->GetGameObject());
    scene.Tick(Frame);
    EXPECT_EQ(SoundController::instance, nullptr);
}

TEST_F(SoundControllerTest, ANestedControllerLeavesItsSceneToPersistAlone) {
    engine::GameObject* game = scene.CreateObject("Game");
    engine::GameObject* holder = scene.CreateObject("SoundController", game);
    auto* sound = holder->AddComponent<SoundController>();
    EXPECT_EQ(SoundController::instance, sound);
    scene.Tick(Frame);
    // The controller's object is taken out from under its parent and persists by itself. If the
    // root were kept instead, the whole "Game" branch would outlive its scene.
    EXPECT_EQ(holder->Parent(), nullptr);
    EXPECT_TRUE(holder->IsPersistent());
    EXPECT_FALSE(game->IsPersistent());

    scene.ClearSceneObjects();
    scene.Tick(Frame);
    EXPECT_EQ(SoundController::instance, sound);
}

}  // namespace
