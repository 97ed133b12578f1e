// The level object: booster buttons per level, booster effects and their restoring after a
// reload, the end sequences and what each level pays.

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/BodyPart.h"
#include "gameplay/GameController.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/Level.h"
#include "gameplay/LevelSound.h"
#include "gameplay/Pose.h"
#include "gameplay/Stickman.h"
#include "tests/levelflow/LevelFlowScene.h"
#include "ui/GamePlay.h"
#include "ui/UIController.h"

// There is no shared SetUp because each test copies its own levels, which has to happen before
// StartOnMainMenu.
class LevelTest : public LevelFlowTest {
protected:
    // Looks only at objects without a parent and skips inactive ones, so an effect that has gone
    // back to the pool and been switched off is not counted.
    int ActiveObjectsNamed(const std::string& name) const {
        int count = 0;
        for (engine::GameObject* root : scene->Roots())
            if (root->Name() == name && root->ActiveSelf()) ++count;
        return count;
    }
    int ActiveTraps() const {
        int count = 0;
        for (engine::GameObject* trap : CurrentLevel().traps)
            count += trap->ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(LevelTest, BoosterButtonsFollowTrapsAndItems) {
    UseLevel(4, "Plain");
    UseLevel(5, "Full");
    StartOnMainMenu();
    struct Case {
        int level;
        bool hasTraps;
        bool hasItems;
    };
    // The "Plain" level has neither traps nor items and the "Full" one has both. Playing 4 and
    // then 5 in one scene also shows that buttons hidden by one level come back for the next.
    for (const Case c : {Case{4, false, false}, Case{5, true, true}}) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        Frame();
        EXPECT_EQ(Screen().btnPower->ActiveSelf(), c.hasTraps);
        EXPECT_EQ(Screen().btnPowerSuggest->ActiveSelf(), c.hasTraps);
        EXPECT_EQ(Screen().btnMagnet->ActiveSelf(), c.hasItems);
        EXPECT_EQ(Screen().btnMagnetSuggest->ActiveSelf(), c.hasItems);
        EXPECT_EQ(CurrentLevel().isHideBtnMagnet, !c.hasItems);
    }
    // Collecting the last item hides the magnet buttons on the next frame.
    for (ItemCollect* item : CurrentLevel().listItemCollect)
        item->HandleCollectItem();
    // Collecting does not touch the buttons itself. The level notices the empty list in its own
    // update, so they remain until a frame has run.
    EXPECT_TRUE(Screen().btnMagnet->ActiveSelf());
    Frame();
    EXPECT_FALSE(Screen().btnMagnet->ActiveSelf());
    EXPECT_FALSE(Screen().btnMagnetSuggest->ActiveSelf());
    EXPECT_TRUE(CurrentLevel().isHideBtnMagnet);
}

TEST_F(LevelTest, PowerRemovesEveryTrapAndPoolsItsEffects) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    PlayLevel(5);
    ASSERT_EQ(CurrentLevel().traps.size(), 3u);
    // Traps and effects run on separate clocks. The traps are still there at 0.15 s and gone by
    // 0.25 s, while the three effects are still active at 1.95 s and back in the pool by 2.05 s.
    Controller().UsePower();
    EXPECT_TRUE(Level::IsUsedPower());
    EXPECT_EQ(ActiveObjectsNamed("PowerFx"), 3);
    Run(0.15f);
    EXPECT_EQ(ActiveTraps(), 3);
    Run(0.1f);
    EXPECT_EQ(ActiveTraps(), 0);
    Run(1.7f);
    EXPECT_EQ(ActiveObjectsNamed("PowerFx"), 3);
    Run(0.1f);
    EXPECT_EQ(ActiveObjectsNamed("PowerFx"), 0);
}

TEST_F(LevelTest, ReloadAfterLossRestoresPowerWithoutSpendingACount) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    LocalStorage::SetNumberOfPower(2);
    PlayLevel(5);
    Frame();
    Screen().OnClickPower();
    EXPECT_EQ(LocalStorage::NumberOfPower(), 1);
    // Losing reloads the level while its used-power flag stays set, and that flag is what lets the
    // new attempt have the power again.
    Controller().DOLose();
    Run(1.0f + 0.5f + 0.45f);  // the loss sequence, the wait, the curtain coming in
    Run(0.05f);
    // The old level had lost, so a cleared flag shows that the reload has happened. The new level
    // starts with all three traps.
    ASSERT_FALSE(CurrentLevel().isLose);
    EXPECT_EQ(ActiveTraps(), 3);
    Run(0.1f + 0.25f);  // restored 0.1 s into the attempt, gone 0.2 s after that
    EXPECT_EQ(ActiveTraps(), 0);
    // The press took the count from 2 to 1. Restoring the power must not take another, and the
    // button stays hidden because the power counts as used.
    EXPECT_EQ(LocalStorage::NumberOfPower(), 1);
    EXPECT_FALSE(Screen().btnPower->ActiveSelf());
}

TEST_F(LevelTest, MagnetCollectsWhatWasLeftAtTheMomentOfUse) {
    UseLevel(5, "Full");
    StartOnMainMenu();
    PlayLevel(5);
    ItemCollect* first = CurrentLevel().listItemCollect[0];
    ItemCollect* second = CurrentLevel().listItemCollect[1];
    // One item is taken by hand first, so the magnet should deal only with the second one.
    first->HandleCollectItem();
    Controller().UseMagnet();
    EXPECT_TRUE(Level::IsUsedMagnet());
    // The magnet works with a delay: the second item is still free after 0.2 s and collected by
    // 0.3 s.
    Run(0.2f);
    EXPECT_FALSE(second->isCollected);
    Run(0.1f);
    EXPECT_TRUE(second->isCollected);
    // The item collected before the magnet flew once: one picture, not two.
    int pictures = 0;
    // Each flight adds a child called "item_fly" to the item, so counting these children tells how
    // often it flew.
    for (engine::GameObject* child : first->GetGameObject().Children())
        pictures += child->Name() == "item_fly" ? 1 : 0;
    EXPECT_EQ(pictures, 1);
}

TEST_F(LevelTest, WinWithoutAWinPoseHidesTheRagdollAndCompletesASecondLater) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    Level& level = CurrentLevel();
    // Without a win pose the level takes its other ending, in which the ragdoll fades out instead
    // of giving way to a picture.
    level.poseWin = nullptr;
    Level::SetIsUsedHint(true);
    bool isDone = false;
    // The test calls Win on the level directly, without going through the controller, so it sets
    // the flag by hand.
    level.isWin = true;
    level.Win([&isDone] { isDone = true; }, false);
    EXPECT_FALSE(Level::IsUsedHint());  // cleared at once
    engine::GameObject& body = level.stickman->body->GetGameObject();
    Run(0.45f);
    EXPECT_TRUE(body.ActiveSelf());
    Run(0.35f);  // hidden at 0.5 s: a 0.2 s fade, then switched off
    EXPECT_FALSE(body.ActiveSelf());
    // This brings the time to 1.45 s. The callback is due a second after the ragdoll is hidden at
    // 0.5 s, so it has not come yet at 1.45 s but has by 1.55 s. The colliders stay enabled for
    // that whole time.
    Run(0.65f);
    EXPECT_FALSE(isDone);
    for (engine::BoxCollider2D* box : level.listBoxCollider)
        EXPECT_TRUE(box->IsEnabled());
    Run(0.1f);
    EXPECT_TRUE(isDone);
    for (engine::BoxCollider2D* box : level.listBoxCollider)
        EXPECT_FALSE(box->IsEnabled());
    // With no win pose to replace it, the pose from before the win keeps its scale.
    EXPECT_FALSE(level.poseBefore->GetTransform().LocalScale().x == 0.0f);
}

TEST_F(LevelTest, WinPoseFadesInAndBeforePoseVanishes) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    Level& level = CurrentLevel();
    // Poses are hidden by a scale of 0 and shown by a scale of 1, so the checks read the scale and
    // not the active flag.
    EXPECT_EQ(level.poseWin->GetTransform().LocalScale().x, 0.0f);
    EXPECT_EQ(level.poseBefore->GetTransform().LocalScale().x, 1.0f);
    level.Win(nullptr, true);
    Run(0.05f);
    EXPECT_EQ(level.poseWin->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(level.poseBefore->GetTransform().LocalScale().x, 0.0f);
}

TEST_F(LevelTest, LosePoseShowsAndTheCallbackComesASecondLater) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    Level& level = CurrentLevel();
    bool isDone = false;
    level.Lose([&isDone] { isDone = true; });
    // The pose is up as soon as Lose returns, with no frame in between. Only the callback waits,
    // and it comes between 0.95 s and 1.05 s.
    EXPECT_EQ(level.poseLose->GetTransform().LocalScale().x, 1.0f);
    Run(0.95f);
    EXPECT_FALSE(isDone);
    Run(0.1f);
    EXPECT_TRUE(isDone);
}

TEST_F(LevelTest, EachLevelKindPaysItsCoins) {
    UseLevel(6, "Plain");
    UseBonusLevel(1, "Bonus");
    StartOnMainMenu();
    PlayLevel(6);
    // A normal level pays 50 by default, while the bonus level sets its own earnings to 0 and
    // swaps the store button for the coin display.
    EXPECT_EQ(CurrentLevel().coinEarned, 50);
    EXPECT_TRUE(Screen().btnStore->ActiveSelf());
    // Goes straight to the controller without reopening the play screen, so loading the level and
    // its first frame must change the buttons by themselves.
    Controller().LoadLevelBonus();
    Frame();
    EXPECT_EQ(CurrentLevel().coinEarned, 0);
    EXPECT_FALSE(Screen().btnStore->ActiveSelf());
    EXPECT_TRUE(UI().coinGroup->ActiveSelf());
}

TEST_F(LevelTest, AuthoredCoinDefaultIsPaid) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    // LoadLevel is used instead of PlayLevel because it runs no frame. The earnings are worked out
    // on the level's first frame, so the default has to be changed before that: 80 set here
    // becomes 80 earned.
    Controller().LoadLevel(6);
    CurrentLevel().defaultCoinEarnedPerLevel = 80;  // as if the asset set it
    Frame();
    EXPECT_EQ(CurrentLevel().coinEarned, 80);
}

TEST_F(LevelTest, QuittingMidLevelClearsItsBoosterFlags) {
    UseLevel(6, "Full");
    StartOnMainMenu();
    PlayLevel(6);
    Controller().UsePower();
    Controller().ShowHint();
    EXPECT_TRUE(Level::IsUsedPower());
    scene->Quit();
    scene.reset();
    // The flags are kept in the preferences under a key for each level. They are read after the
    // scene is gone, so it is the stored value that must be 0 and not just a field in memory.
    for (std::string_view prefix : {LocalStorage::UsedPowerKey, LocalStorage::UsedHintKey})
        EXPECT_EQ(engine::Prefs::GetInt(LocalStorage::LevelKey(prefix, 6), 0), 0) << prefix;

    // The second session uses the same preferences and level files as the first, as a restarted
    // game would.
    StartOnMainMenu();
    PlayLevel(6);
    // A flag left behind would restore the power 0.1 s into the attempt and remove the traps 0.2 s
    // later, so by now they would be gone.
    Run(0.3f);
    EXPECT_EQ(ActiveTraps(), 3);
}

TEST_F(LevelTest, LevelSoundPlaysOnlyWithSoundOnAndAClip) {
    UseLevel(6, "Plain");
    StartOnMainMenu();
    PlayLevel(6);
    LevelSound& sound = *CurrentLevel().levelSound;
    // Searches the voices playing at this moment, so it has to be asked while the clip is still
    // sounding.
    auto isPlaying = [this](const std::string& clip) {
        for (const auto& voice : audio->Playing())
            if (voice.clip == clip) return true;
        return false;
    };
    sound.PlayLoseSound();  // no clip authored: nothing
    // The fixture has no clips, so one is set here. The same clip is then tried with sound off and
    // with sound on, which leaves the setting as the only difference.
    sound.winSound = engine::AssetPath{"Sounds/win"};
    SoundController::instance->SetSoundEnable(false);
    sound.PlayWinSound();
    Frame();
    EXPECT_FALSE(isPlaying("Sounds/win"));
    SoundController::instance->SetSoundEnable(true);
    sound.PlayWinSound();
    Frame();
    EXPECT_TRUE(isPlaying("Sounds/win"));
}

// Needs no game scene, only a scene with tweens. A picture and an effect hang under the pose, and
// there is no skeleton.
TEST(PoseFade, FadesAsOneAndSwitchesEffectsOnlyAfterASkeleton) {
    engine::Scene scene;
    engine::TweenManager::Of(scene);
    engine::GameObject* object = scene.CreateObject("Pose");
    auto* picture = scene.CreateObject("Picture", object)->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* effect = scene.CreateObject("Effect", object);
    auto* pose = object->AddComponent<Pose>();
    pose->effect = {effect};
    // The first tick makes the picture transparent and switches the effect off, although neither
    // was created that way.
    scene.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 0.0f);
    EXPECT_FALSE(effect->ActiveSelf());

    pose->FadeIn();
    // Twenty frames are a third of a second, enough for the whole fade.
    for (int i = 0; i < 20; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 1.0f);
    EXPECT_FALSE(effect->ActiveSelf());  // no skeleton, so no effects

    // Switched on by hand, since the fade in left it off and FadeOut would otherwise have nothing
    // to switch off.
    effect->SetActive(true);
    pose->FadeOut();
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_EQ(object->GetTransform().LocalScale().x, 0.0f);  // gone at once
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 1.0f);              // while the fade runs unseen
    for (int i = 0; i < 20; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(picture->GetAlpha(), 0.0f);
}

TEST(PoseFade, SkeletonFadeInSwitchesTheEffectsOn) {
    engine::Scene scene;
    engine::TweenManager::Of(scene);
    engine::GameObject* object = scene.CreateObject("Pose");
    auto* head = scene.CreateObject("Head", object)
                     ->AddComponent<engine::SkeletonAnimation>(engine::SkeletonAnimationDef{
                         .skeletonDataAsset = {"Skeletons/test_head"}});
    engine::GameObject* effect = scene.CreateObject("Effect", object);
    // Starts inactive, so only the pose can be what switches it on.
    effect->SetActive(false);
    auto* pose = object->AddComponent<Pose>();
    pose->effect = {effect};
    scene.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(head->GetAlpha(), 0.0f);

    pose->FadeIn();
    // After 10 frames, about 0.17 s, the fade is still running and the effect is off. After 20 the
    // skeleton is opaque and the effect is on, so effects wait for the end of the fade.
    for (int i = 0; i < 10; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_FALSE(effect->ActiveSelf());
    for (int i = 0; i < 10; ++i)
        scene.Tick(1.0f / 60);
    EXPECT_FLOAT_EQ(head->GetAlpha(), 1.0f);
    EXPECT_TRUE(effect->ActiveSelf());
}
