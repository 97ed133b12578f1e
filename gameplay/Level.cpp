/*
 * Runs one level from its first frame to its end sequence. Start sets up coins, finds child
 * components and shows the boosters that apply, then re-applies those whose stored flags are set.
 * Each Use method hides its booster, applies the effect and stores its flag, so a level started
 * again under the same id gets it back. Winning and quitting clear the flags, while both ways of
 * losing keep them. The end sequences are chains of delayed steps that finish by calling the
 * caller's callback.
 */
#include "gameplay/Level.h"

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "core/TaskUtil.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "gameplay/Hint.h"
#include "gameplay/IFlyItemPopup.h"
#include "gameplay/ISuggestionPopup.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/LevelSound.h"
#include "gameplay/ObjectPoolManager.h"
#include "gameplay/Pose.h"
#include "gameplay/Stickman.h"
#include "gameplay/Tutorial.h"
#include "gameplay/Views.h"

// [Sections] per-level booster flags · creation and first frame · boosters · end sequences

namespace {

constexpr float kRestoreBoosterDelay = 0.1f;
constexpr float kTrapOffDelay = 0.2f;
constexpr float kPowerFxLifetime = 2.0f;
constexpr float kMagnetDelay = 0.25f;
constexpr float kWinDelay = 0.5f;
constexpr float kEndingHold = 1.0f;

// Flags are stored per level, so reads and writes must agree on the id: the controller's current
// one, or the stored progress when there is no controller.
int FlagLevel() {
    return Controller() ? Controller()->currentLevelID : LocalStorage::CurrentLevelID();
}

bool GetFlag(std::string_view prefix) {
    // A key that was never written reads as 0, so the booster counts as unused.
    return engine::Prefs::GetInt(LocalStorage::LevelKey(prefix, FlagLevel()), 0) == 1;
}

void SetFlag(std::string_view prefix, bool value) {
    engine::Prefs::SetInt(LocalStorage::LevelKey(prefix, FlagLevel()), value ? 1 : 0);
}

void HideBoosterSuggestion() {
    if (IPlayScreen* screen = PlayScreen()) screen->HideSuggestHelp();
}

void SetBoosterShown(Booster booster, bool isShown) {
    if (IPlayScreen* screen = PlayScreen()) screen->SetBoosterShown(booster, isShown);
}

}  // namespace

// --- Per-level booster flags ---

bool Level::IsUsedHint() {
    return GetFlag(LocalStorage::UsedHintKey);
}
void Level::SetIsUsedHint(bool value) {
    SetFlag(LocalStorage::UsedHintKey, value);
}
bool Level::IsUsedPower() {
    return GetFlag(LocalStorage::UsedPowerKey);
}
void Level::SetIsUsedPower(bool value) {
    SetFlag(LocalStorage::UsedPowerKey, value);
}
bool Level::IsUsedMagnet() {
    return GetFlag(LocalStorage::UsedMagnetKey);
}
void Level::SetIsUsedMagnet(bool value) {
    SetFlag(LocalStorage::UsedMagnetKey, value);
}
bool Level::IsUsedItemFly() {
    return GetFlag(LocalStorage::UsedItemFlyKey);
}
void Level::SetIsUsedItemFly(bool value) {
    SetFlag(LocalStorage::UsedItemFlyKey, value);
}

void Level::ClearUsedBoosters() {
    SetIsUsedHint(false);
    SetIsUsedPower(false);
    SetIsUsedMagnet(false);
    SetIsUsedItemFly(false);
}

// --- Creation and first frame ---

void Level::Awake() {
    // The poses may have been authored inactive. They are activated here, and the three end poses
    // are then hidden by scale instead.
    for (Pose* pose : {poseBefore, poseWin, poseLose, poseLoseCollectNotEnough})
        if (pose) pose->GetGameObject().SetActive(true);
    // The end poses stay invisible until they fade in.
    for (Pose* pose : {poseWin, poseLose, poseLoseCollectNotEnough})
        if (pose) pose->GetTransform().SetLocalScale(0.0f);
}

void Level::Start() {
    // The bonus total restarts at zero with the level, and coins picked up later add to it.
    SetTotalBonusCoinEarned(0);
    IPlayScreen* screen = PlayScreen();
    if (isLevelBonus) {
        coinEarned = 0;
        if (IScreens* screens = Screens()) screens->SetCoinCounterShown(true);
        if (screen) screen->SetStoreShown(false);
    } else {
        coinEarned = defaultCoinEarnedPerLevel;
        if (screen) screen->SetStoreShown(true);
    }

    // The engine has no curved line renderer, so there is nothing to switch off here.
    levelSound = GetGameObject().GetComponentInChildren<LevelSound>(true);
    tutorial = GetGameObject().GetComponentInChildren<Tutorial>(true);
    hint = GetGameObject().GetComponentInChildren<Hint>(true);
    // Emptied so that the list holds just what this search finds.
    listBoxCollider.clear();
    GetGameObject().GetComponentsInChildren(listBoxCollider, true);

    auto* popup = FindPopup<ISuggestionPopup>();
    // The reset must come before the DisableBtn calls below, or it would undo them.
    if (popup) popup->ResetAllBtn();

    const bool hasTraps = !traps.empty();
    const bool hasItems = !listItemCollect.empty();
    SetBoosterShown(Booster::Power, hasTraps);
    SetBoosterShown(Booster::Magnet, hasItems);
    const int id = Controller() ? Controller()->currentLevelID : 0;
    // Without a controller the id is 0. The offer needs both a level authored for it and an id
    // that is not a tutorial level.
    SetBoosterShown(Booster::FlyItem, isFlyItemLevel && !GameController::IsTutorialLevel(id));
    if (popup && !hasTraps) popup->DisableBtnPower();
    if (popup && !hasItems) popup->DisableBtnMagnet();

    RestoreUsedBoosters();
}

// Re-applies each booster whose flag is set, a short delay after Start rather than within it. The
// Use methods set the flag again, which changes nothing. The fly item differs: its popup
// re-attaches it, and a missing popup just logs a warning.
void Level::RestoreUsedBoosters() {
    engine::Ref<Level> self(this);
    if (IsUsedHint())
        TaskUtil::Delay(
            this, [self] { self->UseHint(); }, kRestoreBoosterDelay);
    if (IsUsedPower())
        TaskUtil::Delay(
            this, [self] { self->UsePower(); }, kRestoreBoosterDelay);
    if (IsUsedMagnet())
        TaskUtil::Delay(
            this, [self] { self->UseMagnet(); }, kRestoreBoosterDelay);
    if (IsUsedItemFly()) {
        TaskUtil::Delay(
            this,
            [] {
                if (auto* popup = FindPopup<IFlyItemPopup>()) {
                    popup->ActiveCurrentItemFly();
                } else {
                    engine::LogWarning("Level: no fly-item offer to re-attach the fly item");
                }
            },
            kRestoreBoosterDelay);
    }
}

bool Level::HasUncollectedItem() const {
    // Empty slots are skipped, so a list that is empty or holds only null entries counts as fully
    // collected.
    for (const ItemCollect* item : listItemCollect)
        if (item && !item->isCollected) return true;
    return false;
}

void Level::Update() {
    // isHideBtnMagnet is a latch: once nothing is left to collect, the button is hidden a single
    // time and later frames return here at once.
    if (isHideBtnMagnet || HasUncollectedItem()) return;
    SetBoosterShown(Booster::Magnet, false);
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnMagnet();
    isHideBtnMagnet = true;
}

// --- Boosters ---

void Level::UseHint() {
    SetBoosterShown(Booster::Hint, false);
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnHint();
    if (hint) {
        hint->GetGameObject().SetActive(true);
        hint->ShowHint();
    }
    if (tutorial) tutorial->ShowTutorial();
    SetIsUsedHint(true);
}

// Each trap gets an effect at its position and is switched off 0.2 seconds later, while the effect
// goes back to the pool after 2 seconds. Without a controller there is no effect, but the traps
// are still switched off.
void Level::UsePower() {
    SetBoosterShown(Booster::Power, false);
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnPower();
    GameController* controller = Controller();
    for (engine::GameObject* trap : traps) {
        if (!trap) continue;
        const engine::Vec3 at = trap->GetTransform().Position();
        engine::Ref<engine::GameObject> fx =
            controller ? controller->SpawnPowerFx(engine::Vec2{at.x, at.y}) : nullptr;
        // The trap may be destroyed during the delay, so the task holds a Ref and tests it.
        engine::Ref<engine::GameObject> trapRef(trap);
        TaskUtil::Delay(kTrapOffDelay, [trapRef] {
            if (trapRef) trapRef->SetActive(false);
        });
        // Unowned: the effect belongs to the pool and must go back even if the level is gone.
        TaskUtil::Delay(kPowerFxLifetime, [fx] {
            // Looked up again when the delay ends, because the controller or its pool may be gone
            // by then.
            GameController* gc = Controller();
            if (fx && gc && gc->poolManager) gc->poolManager->DespawnObject(fx.Get());
        });
    }
    if (SoundController::instance)
        SoundController::instance->PlayAudioClip(SoundController::instance->powerUse);
    SetIsUsedPower(true);
}

void Level::UseMagnet() {
    SetBoosterShown(Booster::Magnet, false);
    if (auto* popup = FindPopup<ISuggestionPopup>()) popup->DisableBtnMagnet();
    for (ItemCollect* item : listItemCollect) {
        // HandleCollectItem does not test isCollected itself, so items already collected are left
        // out here.
        if (!item || item->isCollected) continue;
        engine::Ref<ItemCollect> itemRef(item);
        TaskUtil::Delay(kMagnetDelay, [itemRef] {
            if (itemRef) itemRef->HandleCollectItem();
        });
    }
    if (SoundController::instance)
        SoundController::instance->PlayAudioClip(SoundController::instance->magnetUse);
    SetIsUsedMagnet(true);
}

void Level::HideHint() {
    if (hint) hint->GetGameObject().SetActive(false);
    if (tutorial) tutorial->HideTutorial();
}

// --- End sequences ---

void Level::Win(Callback<> callback, bool isSkipToWin) {
    // Stops the stickman, waits 0.5 seconds, swaps the poses, then holds the ending for 1 second
    // before the callback: 1.5 seconds in all, or 1 second with isSkipToWin. The delayed steps use
    // self untested, so they rely on being owned by this level.
    HideHint();
    HideBoosterSuggestion();
    if (stickman) stickman->StopMove();

    engine::Ref<Level> self(this);
    TaskUtil::Delay(
        this,
        [self, callback] {
            if (self->stickman) self->stickman->Hide();
            if (IPlayScreen* screen = PlayScreen()) screen->ResetItemCollectSuggest();
            // Without a win pose the swap and its sound are skipped, but the callback still
            // follows.
            if (self->poseWin) {
                if (self->levelSound) self->levelSound->PlayWinSound();
                if (self->poseBefore) self->poseBefore->FadeOut();
                self->poseWin->FadeIn();
            }
            engine::LogInfo("Win");
            TaskUtil::Delay(
                self.Get(),
                [self, callback] {
                    // The level's box colliders go off before the callback, so they no longer take
                    // part in physics when the caller takes over.
                    for (engine::BoxCollider2D* box : self->listBoxCollider)
                        if (box) box->SetEnabled(false);
                    callback();
                },
                kEndingHold);
        },
        isSkipToWin ? 0.0f : kWinDelay);

    // Runs at once, before the delayed steps. The flags are keyed by the current level id, so they
    // must be cleared before the callback can move on to another level.
    ClearUsedBoosters();
}

// Shows the losing pose at once, without the half-second wait of the other endings, so the
// callback comes after 1 second. The stickman loses its balance and fly item instead of being
// stopped and hidden.
void Level::Lose(Callback<> callback) {
    HideHint();
    if (stickman) {
        stickman->DisableBalance();
        stickman->DisableFlyItem();
    }
    HideBoosterSuggestion();
    if (poseLose) {
        if (levelSound) levelSound->PlayLoseSound();
        if (poseBefore) poseBefore->FadeOut();
        poseLose->FadeIn();
    }
    if (SoundController::instance) SoundController::instance->PlaySoundLose();
    TaskUtil::Delay(this, callback, kEndingHold);
}

// Follows the timing of a normal win, 0.5 plus 1 seconds, but leaves the colliders on and the
// booster flags stored.
void Level::LoseCollectNotEnough(Callback<> callback) {
    HideHint();
    if (stickman) stickman->StopMove();
    HideBoosterSuggestion();
    engine::Ref<Level> self(this);
    TaskUtil::Delay(
        this,
        [self, callback] {
            if (self->stickman) self->stickman->Hide();
            if (self->poseLoseCollectNotEnough) {
                if (self->levelSound) self->levelSound->PlayLoseCollectSound();
                if (self->poseBefore) self->poseBefore->FadeOut();
                self->poseLoseCollectNotEnough->FadeIn();
            }
            TaskUtil::Delay(self.Get(), callback, kEndingHold);
        },
        kWinDelay);
}

void Level::OnDestroy() {
    // Keeps a sound started for this level from playing on after it is gone.
    if (SoundController::instance) SoundController::instance->StopCurrentSound();
}

void Level::OnApplicationQuit() {
    // Boosters last across restarts of a level within one session, not across a normal quit.
    ClearUsedBoosters();
}
