/*
 * Runs a play session: it places a level prefab, judges the win or loss, stores progress and
 * coins, and starts the next load. Contacts in the level lead to CheckWin or DOLose, which mark
 * the level as won or lost; IsLevelOver then blocks a second verdict. A win stores its results at
 * once, then zooms the camera and opens the win screen, while a loss waits, fades and reloads.
 * Delayed steps hold a Ref to the controller and test it when they run, as it may be gone by then.
 */
#include "gameplay/GameController.h"

#include <algorithm>
#include <string>

#include "audio/SoundController.h"
#include "core/EventDispacher.h"
#include "core/EventName.h"
#include "core/LocalStorage.h"
#include "core/Saturating.h"
#include "core/TaskUtil.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/RenderRegistration.h"
#include "gameplay/CameraZoom.h"
#include "gameplay/IChallengePopup.h"
#include "gameplay/IDailyQuests.h"
#include "gameplay/ISuggestionPopup.h"
#include "gameplay/IUnlockRandomPopup.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/Level.h"
#include "gameplay/LevelAssets.h"
#include "gameplay/LevelBounds.h"
#include "gameplay/LevelFlowStart.h"
#include "gameplay/ObjectPoolManager.h"
#include "gameplay/Stickman.h"
#include "gameplay/Views.h"
#include "services/Bridge.h"

// [Sections] start-up · loading levels · progress · win and loss · skip · bonus and challenge ·
// counters · effects

GameController* GameController::instance = nullptr;

namespace {

constexpr float kAutoHintDelay = 0.1f;
constexpr float kPopupDelay = 0.5f;
constexpr float kReloadDelay = 1.0f;
constexpr float kLoseReloadDelay = 0.5f;
constexpr float kWinScreenDelay = 1.0f;
constexpr float kWinZoomFactor = 0.6f;
constexpr float kCameraZ = -10.0f;

// Zero means no override. OnLoadingDone uses the value up and sets it back to zero, so it applies
// to a single start.
int developmentStartLevel = 0;

void SetLevelLabel(const std::string& label) {
    if (IPlayScreen* screen = PlayScreen()) screen->SetLevelText(label);
}

// Takes a pointer to a member so that the clip field is read after the SoundController is known to
// exist; callers need no test of their own.
void PlayClip(engine::AssetPath SoundController::*clip) {
    if (SoundController* sound = SoundController::instance) sound->PlayAudioClip(sound->*clip);
}

}  // namespace

void SetDevelopmentStartLevel(int id) {
    developmentStartLevel = id;
}

// --- Start-up ---

void GameController::Awake() {
    // The first controller to wake keeps the role. A later one does not replace it, and OnDestroy
    // clears the pointer just for the object that holds it.
    if (!instance) instance = this;
    engine::Input::SetMultiTouchEnabled(false);
    currentLevelID = LocalStorage::CurrentLevelID();
    // The lose counter restarts at every launch (written only when it changes).
    if (LocalStorage::CurrentLevelCountLose() != 0) LocalStorage::SetCurrentLevelCountLose(0);
    isPlayLevelByAd = false;
    listLevelUnlockedByAd = LocalStorage::ArrayLevelUnlockedByAd();
    totalCoinEarned = LocalStorage::NumberOfCoin();
}

void GameController::Start() {
    // The authored camera size is read before any level loads, because ResetCamera restores it and
    // the win zoom is measured from it.
    if (engine::Camera* camera = engine::Camera::Main())
        defaultOrthoSize = camera->OrthographicSize();
    engine::Ref<GameController> self(this);
    Callback<> onLoaded = [self] {
        if (self) self->OnLoadingDone();
    };
    IScreens* screens = Screens();
    // When no overlay runs, nothing else would call onLoaded and start-up would stop here, so it
    // is called directly.
    if (!screens || !screens->RunLoading(onLoaded)) {
        engine::LogWarning("GameController: no loading overlay in the scene; starting at once");
        onLoaded();
    }
}

void GameController::OnLoadingDone() {
    SoundController* sound = SoundController::instance;
    // The override is handled ahead of the first-open test and returns, so a development start
    // leaves the FirstOpen flag as it was.
    if (developmentStartLevel > 0) {
        currentLevelID = developmentStartLevel;
        developmentStartLevel = 0;
        EnterPlayScreen();
        if (sound) sound->PlayBackgroundSound(sound->listMusicGamePlay);
        LoadLevel(currentLevelID);
        return;
    }
    // The first launch goes straight into a level. Later launches load none here and just start
    // the menu music.
    if (LocalStorage::FirstOpen()) {
        LocalStorage::SetFirstOpen(false);
        EnterPlayScreen();
        if (sound) sound->PlayBackgroundSound(sound->listMusicGamePlay);
        LoadLevel(currentLevelID);
    } else if (sound) {
        sound->PlayBackgroundSound(sound->listMusicMainMenu);
    }
}

void GameController::EnterPlayScreen() {
    if (IScreens* screens = Screens()) screens->OpenPlayScreenFromMenu();
}

void GameController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GameController::OnApplicationQuit() {}

// --- Loading levels ---

void GameController::ResetCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    camera->GetTransform().SetPosition(engine::Vec3{0.0f, 0.0f, kCameraZ});
    camera->SetOrthographicSize(defaultOrthoSize);
}

// Turns a level number into an asset number under the chosen ordering test. A pair works both
// ways: with (12, 15), level 12 loads asset 15 and level 15 loads asset 12. A number found in no
// pair keeps its own asset, and so does every number when the test is "0".
int GameController::AssetNumberFor(int id) const {
    if (testCaseID == "0") return id;
    int index = 0;
    try {
        index = std::stoi(testCaseID);
    } catch (...) {
        // std::stoi throws on text that does not start with a number and on a number too large for
        // an int. Zero then fails the range test below, which logs the bad setting.
        index = 0;
    }
    if (index < 1 || index > static_cast<int>(testCaseSortLevels.size())) {
        engine::LogError("GameController: testCaseID '" + testCaseID +
                         "' is not a case of testCaseSortLevels; levels load in order");
        return id;
    }
    const auto& pairs = testCaseSortLevels[index - 1].listSortLevelData;
    // The first column is searched through all pairs before the second, so a number that appears
    // in both is decided by its place in the first.
    for (const SortLevelData& pair : pairs)
        if (pair.firstID == id) return pair.secondID;
    for (const SortLevelData& pair : pairs)
        if (pair.secondID == id) return pair.firstID;
    return id;
}

// Returns null when the asset cannot be loaded or instantiated, and also when its root has no
// Level. In that last case the object is in the scene and currentLevelObject keeps it, so
// DestroyLevel can still remove it.
Level* GameController::PlaceLevel(const std::string& path, const std::string& name) {
    auto asset = engine::Prefab::Load(path);
    if (!asset) {
        engine::LogError("GameController: level " + path + " could not be placed");
        currentLevel = nullptr;
        return nullptr;
    }
    engine::GameObject* parent = levelParent ? &levelParent->GetGameObject() : nullptr;
    engine::GameObject* object = engine::Prefab::Instantiate(asset, GetScene(), parent);
    if (!object) {
        currentLevel = nullptr;
        return nullptr;
    }
    object->SetName(name);
    currentLevelObject = object;
    currentLevel = object->GetComponent<Level>();
    currentLevelAsset = path;
    if (!currentLevel) engine::LogError("GameController: " + path + " has no Level on its root");
    return currentLevel;
}

void GameController::LoadLevel(int id) {
    // A number no level has (a development start level, a replay before level 1) plays level 1.
    if (id < 1 || id > LocalStorage::TotalLevel) {
        engine::LogError("There is no level " + std::to_string(id) + "; playing level 1 instead");
        id = 1;
    }
    // 1–3: camera, label, no suggestion scheduled.
    ResetCamera();
    SetLevelLabel("Level " + std::to_string(id));
    isShowingSuggestionPopup = false;
    // 4: the level-order test may swap which asset is behind this number.
    const int n = AssetNumberFor(id);
    // 5: every booster button shown; the level hides the ones that do not apply.
    IPlayScreen* screen = PlayScreen();
    if (screen) {
        for (Booster booster : {Booster::Hint, Booster::Power, Booster::Magnet})
            screen->SetBoosterShown(booster, true);
        screen->SetBoosterShown(Booster::FlyItem, false);
    }
    // 6: replace the level object; it is named after its asset ("Level_12").
    DestroyLevel();
    if (!PlaceLevel(LevelAssetPath(LevelKind::Normal, n),
                    std::string(SchemeOf(LevelKind::Normal).prefix) + std::to_string(n)) &&
        id != 1) {
        // Level 1 is left out of this fallback, or a failure to load it would recurse without end.
        // If it fails, the rest of this method runs with currentLevel null, which is why the later
        // steps test it.
        engine::LogError("Level " + std::to_string(id) +
                         " could not be loaded; playing level 1 instead");
        LoadLevel(1);
        return;
    }
    // 7
    currentLevelID = id;
    // True on the level just before the last one. IsAllLevelsDone needs it to tell having reached
    // the last level from having finished it.
    isPlayBeforeLastLevel = LocalStorage::TotalLevel == id + 1;
    // Remembered at load time because the win moves stored progress on before the coins are worked
    // out; comparing the numbers then would no longer show that this was a first play.
    isPlayNewLevel = id == LocalStorage::CurrentLevelID();
    // 8
    if (screen) screen->SetUpItemCollectSuggest();
    if (screen) screen->OnLevelLoaded();
    // 9: levels 1 and 2 are the tutorial: the hint shows by itself.
    engine::Ref<GameController> self(this);
    if (IsTutorialLevel(id)) {
        if (screen) {
            screen->SetBoosterShown(Booster::Hint, false);
            screen->SetBoosterShown(Booster::Power, false);
        }
        TaskUtil::Delay(kAutoHintDelay, [self] {
            if (self && self->currentLevel) self->currentLevel->UseHint();
        });
    }
    // 10: booster help after repeated losses.
    const int loseCount = LocalStorage::CurrentLevelCountLose();
    const bool isDismissed = LocalStorage::DontShowSuggestAgain();
    // Dismissing the help raises the bar from two losses to five and does not silence it for good.
    // After three losses it appears if it was not dismissed and stays away if it was.
    if (id > 3 && ((loseCount >= 2 && !isDismissed) || (loseCount >= 5 && isDismissed)))
        if (screen) screen->ShowSuggestHelp();
    // 11: hard levels offer boosters, but not again after a loss.
    if (currentLevel && currentLevel->isHardLevel && !isReplayLevelOnLose) {
        // Set now and not when the popup opens: the free-skin test below runs in this same call
        // and has to give way to the booster offer.
        isShowingSuggestionPopup = true;
        TaskUtil::Delay(kPopupDelay, [self] {
            if (!self) return;
            if (auto* popup = FindPopup<ISuggestionPopup>()) {
                popup->OnOpen();
            } else {
                engine::LogWarning("GameController: no hard-level suggestion popup to open");
            }
        });
    }
    // 12: now and then a free skin.
    IUnlockRandomPopup* unlock = FindPopup<IUnlockRandomPopup>();
    // From level 11 on, (id - 3) % 5 == 0 picks levels 13, 18, 23 and so on. Level 11 itself gives
    // 8 % 5 = 3 and is passed over.
    if (unlock && unlock->CanOpen() && !isShowingSuggestionPopup && id >= 11 && (id - 3) % 5 == 0 &&
        !isReplayLevelOnLose) {
        TaskUtil::Delay(kPopupDelay, [self] {
            // Looked up again after the delay, since the popup found above may have gone in the
            // meantime.
            auto* popup = FindPopup<IUnlockRandomPopup>();
            if (self && popup) popup->OnOpen();
        });
    }
    // 13: analytics.
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->SendEventLoadLevel(id);
        // The second event is kept for the level at stored progress, so replays of earlier levels
        // do not send it.
        if (id == LocalStorage::CurrentLevelID()) bridge->SendEventLoadLevelAdjust(id);
    }
}

void GameController::DestroyLevel() {
    if (engine::GameObject* object = currentLevelObject.Get()) GetScene().Destroy(object);
    currentLevelObject.Reset();
    currentLevel = nullptr;
    currentLevelAsset.clear();
    if (IPlayScreen* screen = PlayScreen()) screen->ResetItemCollectSuggest();
    engine::Prefab::ReleaseUnused();
    engine::ReleaseUnusedRenderAssets();
    ResetCamera();
}

// This is the reload that counts as a loss. The counter is written before the load because
// LoadLevel reads it to decide on booster help. RestartLevel goes around this method and leaves
// the count alone.
void GameController::ReloadLevel() {
    engine::LogInfo("Reload Level");
    LocalStorage::SetCurrentLevelCountLose(AddSaturating(LocalStorage::CurrentLevelCountLose(), 1));
    LoadCurrentLevelAgain();
}

void GameController::RestartLevel() {
    engine::LogInfo("Restart Level");
    // A new attempt, not a new level: the offers of the first load do not open again.
    isReplayLevelOnLose = true;
    // Bonus and challenge levels do not change currentLevelID, so the kind must be read from the
    // placed level; loading by number would bring back the ordinary level instead.
    if (currentLevel && currentLevel->isLevelChallenge) {
        LoadLevelChallenge(currentChallengeLevelID);
    } else if (currentLevel && currentLevel->isLevelBonus) {
        LoadLevelBonus();
    } else {
        LoadCurrentLevelAgain();
    }
}

void GameController::LoadCurrentLevelAgain() {
    if (IPlayScreen* screen = PlayScreen()) screen->StopAllPending();
    LoadLevel(currentLevelID);
}

void GameController::NextLevel() {
    // No step forward is needed here, because AdvanceProgress already moved currentLevelID when
    // the win was recorded. After winning level 7 it holds 8, so this loads 8 and ReplayLevel
    // loads 7.
    LoadLevel(currentLevelID);
}

void GameController::ReplayLevel() {
    LoadLevel(currentLevelID - 1);
}

// --- Progress ---

void GameController::NextLevelData() {
    // DOWin calls this from inside a batch of its own, so LocalStorage::Batch has to cope with
    // nested calls.
    LocalStorage::Batch([this] { AdvanceProgress(); });
}

void GameController::AdvanceProgress() {
    LocalStorage::SetCurrentLevelCountLose(0);
    LocalStorage::SetDontShowSuggestAgain(false);
    Level::ClearUsedBoosters();
    isReplayLevelOnLose = false;
    if (!isPlayLevelByAd) {
        if (currentLevel && currentLevel->isLevelBonus) {
            const int next = LocalStorage::CurrentLevelBonusID() + 1;
            LocalStorage::SetCurrentLevelBonusID(next < LocalStorage::TotalLevelBonus ? next : 1);
            return;
        }
        const int stored = LocalStorage::CurrentLevelID();
        // With stored progress at 12: winning level 12 moves both numbers to 13; winning level 5
        // as a replay moves currentLevelID alone, to 6; playing level 20 skips this block, and the
        // line at the end returns currentLevelID to 12.
        if (stored >= currentLevelID) {
            if (stored == currentLevelID)
                LocalStorage::SetCurrentLevelID(
                    std::clamp(stored + 1, 0, LocalStorage::TotalLevel));
            currentLevelID = std::clamp(currentLevelID + 1, 0, LocalStorage::TotalLevel);
            return;
        }
    }
    // Played through an ad unlock, or ahead of stored progress: back to the progress level.
    currentLevelID = std::clamp(LocalStorage::CurrentLevelID(), 0, LocalStorage::TotalLevel);
}

// --- Win and loss ---

bool GameController::IsLevelOver() const {
    // Having no level counts as over, so code that gets past this test may use currentLevel
    // without a null check.
    return !currentLevel || currentLevel->isWin || currentLevel->isLose;
}

void GameController::CheckWin() {
    if (IsLevelOver()) return;
    if (!currentLevel->stickman || !currentLevel->stickman->IsWin()) return;
    CheckItemCollect();
}

// Reaching the goal with an item still uncollected is a loss. A level with no items goes straight
// on to the win.
void GameController::CheckItemCollect() {
    bool isMissing = false;
    for (const ItemCollect* item : currentLevel->listItemCollect)
        if (item && !item->isCollected) isMissing = true;
    if (!isMissing) {
        DOWin(false);
        return;
    }
    if (IsLevelOver()) return;
    // Marked before the lose sequence starts, so contacts made while it plays are turned away by
    // IsLevelOver.
    currentLevel->isLose = true;
    engine::Ref<GameController> self(this);
    currentLevel->LoseCollectNotEnough([self] {
        TaskUtil::Delay(kReloadDelay, [self] {
            if (self) self->ReloadAfterLoss();
        });
    });
}

void GameController::ReloadAfterLoss() {
    engine::Ref<GameController> self(this);
    // The fade runs this later, so the level kind is read inside the callback and not when the
    // loss happens. A lost challenge is reloaded directly and does not raise the lose counter.
    Callback<> reload = [self] {
        if (!self) return;
        if (self->currentLevel && self->currentLevel->isLevelChallenge) {
            self->LoadLevelChallenge(self->currentChallengeLevelID);
        } else {
            // Has to be set before the load, as LoadLevel reads it to hold back the hard-level
            // offer and the free skin.
            self->isReplayLevelOnLose = true;
            self->ReloadLevel();
        }
    };
    if (IScreens* screens = Screens()) {
        screens->StartFadeScreen(reload);
    } else {
        reload();
    }
}

void GameController::DOWin(bool isSkip) {
    if (IsLevelOver()) return;
    currentLevel->isWin = true;
    isReplayLevelOnLose = false;
    engine::Ref<GameController> self(this);
    currentLevel->Win(
        [self] {
            if (self) self->ZoomToWin();
        },
        isSkip);
    if (currentLevel->isLevelChallenge) {
        if (auto* popup = FindPopup<IChallengePopup>()) {
            popup->OnChallengePassed(currentChallengeLevelID);
        } else {
            engine::LogWarning(
                "GameController: no challenge popup to tell of the passed challenge");
        }
    }
    CountForDailyQuests(isSkip);
    // Progress, the booster-flag clears and the coins are stored together, now: a game closed
    // during the win sequence keeps them all.
    LocalStorage::Batch([this] {
        // Progress goes first, so CreditWinCoins sees numbers that have already moved and allows
        // for that.
        if (!currentLevel->isLevelBonus && !currentLevel->isLevelChallenge) NextLevelData();
        CreditWinCoins();
    });
}

// A level is passed when the player moves past it, won or skipped; only a won one is a win.
void GameController::CountForDailyQuests(bool isSkip) {
    auto* quests = FindPopup<IDailyQuests>();
    if (!quests) return;
    if (!isSkip) quests->TriggerQuestAmount(DailyQuestType::WinTheGame);
    quests->TriggerQuestAmount(DailyQuestType::PassTheLevel);
}

// What a win is worth: the level's coins (a bonus level's are the ones collected), and on an
// ordinary level played for the first time a bonus. Credited without the counter's refresh: the
// win screen's collect animation shows them arriving.
void GameController::CreditWinCoins() {
    const bool isSpecial = currentLevel->isLevelBonus || currentLevel->isLevelChallenge;
    winCoinEarned = currentLevel->isLevelBonus ? currentLevel->TotalBonusCoinEarned()
                                               : currentLevel->coinEarned;
    // Winning level 12 at stored progress 12 leaves both numbers at 13. The comparison 12 >= 13
    // fails, and isPlayNewLevel, remembered at load, grants the bonus. Winning a replay of level 5
    // gives 5 >= 13 with isPlayNewLevel false, so no bonus.
    const bool isNewLevel = currentLevelID - 1 >= LocalStorage::CurrentLevelID() || isPlayNewLevel;
    // winCoinEarned keeps the level's own coins; the new-level bonus is added to the credited sum
    // alone.
    OnCoinChanged(AddSaturating(winCoinEarned, !isSpecial && isNewLevel ? kNewLevelBonusCoins : 0),
                  true);
}

// The zoomed view keeps to the level's painted area: a focus near its edge would otherwise show
// the flat clear colour past it. The view starts inside that area and its edges move in straight
// lines, so a clamped end keeps every frame of the zoom inside too.
engine::Vec2 GameController::WinCameraCenter(engine::Vec2 wanted, float orthographicSize) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!currentLevel || !camera) return wanted;
    const std::optional<engine::Rect> drawn = LevelBounds::Drawn(currentLevel->GetGameObject());
    if (!drawn) return wanted;
    // The orthographic size is half the height of the view, so half its width is that size times
    // the aspect ratio: size 3 at 16:9 gives about 5.33 by 3.
    const engine::Vec2 half{orthographicSize * camera->Aspect(), orthographicSize};
    return LevelBounds::ClampCenter(wanted, half, *drawn);
}

void GameController::ZoomToWin() {
    IScreens* screens = Screens();
    const engine::Vec2 center = screens ? screens->WinCenterOffset() : engine::Vec2{};
    engine::Vec2 focus;
    if (currentLevel && currentLevel->focusWin) {
        const engine::Vec3 p = currentLevel->focusWin->Position();
        focus = engine::Vec2{p.x, p.y};
    }
    engine::Ref<GameController> self(this);
    // The delay begins when the zoom has finished, so the win screen opens one second after the
    // camera comes to rest.
    Callback<> openWin = [self] {
        TaskUtil::Delay(kWinScreenDelay, [self] {
            if (self) self->OpenWinScreen();
        });
    };
    // Measured from the default size and not the current one. A default of 5 gives 3, which shows
    // 60% of the usual height.
    const float zoomedSize = defaultOrthoSize * kWinZoomFactor;
    // Moving the camera by minus the offset makes the focus appear at that offset from the middle
    // of the view. For a focus of (2, 1) and an offset of (0, 1) the camera aims at (2, 0), and
    // the focus shows one unit above centre unless the clamp shifts it.
    const engine::Vec2 target = WinCameraCenter(focus - center, zoomedSize);
    if (cameraZoom) {
        cameraZoom->HandleZoom(zoomedSize, engine::Vec3{target.x, target.y, kCameraZ}, openWin);
    } else {
        engine::LogWarning("GameController: no camera zoom; opening the win screen without it");
        openWin();
    }
}

void GameController::OpenWinScreen() {
    if (IScreens* screens = Screens()) screens->OpenWinScreen();
}

void GameController::DOLose() {
    if (IsLevelOver()) return;
    // A bonus level cannot be lost: whatever would end another level in defeat ends this one as a
    // win, worth the coins collected so far.
    if (currentLevel->isLevelBonus) {
        DOWin(false);
        return;
    }
    currentLevel->isLose = true;
    engine::Ref<GameController> self(this);
    currentLevel->Lose([self] {
        TaskUtil::Delay(kLoseReloadDelay, [self] {
            if (self) self->ReloadAfterLoss();
        });
    });
}

// --- Skip ---

void GameController::SkipLevel() {
    if (currentLevel && !currentLevel->isLevelBonus && !currentLevel->isLevelChallenge)
        currentLevel->HideHint();
    if (IPlayScreen* screen = PlayScreen()) screen->ReloadSpecialAndBonus();
    // A skip advances progress directly and does not pass through DOWin, so it credits no coins
    // and starts no win sequence.
    NextLevelData();
    CountForDailyQuests(true);
    // Cleared after NextLevelData, which still needs the flag to decide whether stored progress
    // moves.
    isPlayLevelByAd = false;
    engine::Ref<GameController> self(this);
    Callback<> load = [self] {
        if (!self) return;
        if (!self->IsAllLevelsDone()) {
            self->LoadLevel(self->currentLevelID);
            return;
        }
        LocalStorage::SetIsPassedAllLevel(true);
        self->LoadRandomReplayLevel();
    };
    if (IScreens* screens = Screens()) {
        screens->StartFadeScreen(load);
    } else {
        load();
    }
}

bool GameController::IsAllLevelsDone() const {
    // If TotalLevel were 100, skipping 99 would leave currentLevelID at 100 with the flag true, so
    // level 100 is still to be played. Skipping 100 keeps the number at 100 through the clamp but
    // with the flag false, so the levels are done.
    return currentLevelID == LocalStorage::TotalLevel && !isPlayBeforeLastLevel;
}

void GameController::LoadRandomReplayLevel() {
    // The + 1 treats the upper bound as exclusive, so that kReplayLastLevel can be drawn as well.
    const int level = engine::Random::Shared().Range(kReplayFirstLevel, kReplayLastLevel + 1);
    currentLevelID = level;
    // Stored before the load, so LoadLevel finds id equal to stored progress and treats the drawn
    // level as a new one.
    LocalStorage::SetCurrentLevelID(level);
    LoadLevel(level);
}

// --- Boosters ---

void GameController::ShowHint() {
    if (currentLevel) currentLevel->UseHint();
    if (auto* quests = FindPopup<IDailyQuests>())
        quests->TriggerQuestAmount(DailyQuestType::UseTheHint);
    PlayClip(&SoundController::hintButton);
    if (Bridge* bridge = Bridge::Instance()) bridge->SendEventShowHint(currentLevelID);
}

void GameController::UsePower() {
    if (currentLevel) currentLevel->UsePower();
    PlayClip(&SoundController::hintButton);
}

void GameController::UseMagnet() {
    if (currentLevel) currentLevel->UseMagnet();
    PlayClip(&SoundController::hintButton);
}

// --- Bonus and challenge ---

void GameController::LoadLevelBonus() {
    SetLevelLabel("Level Bonus");
    DestroyLevel();
    // currentLevelID is left on the ordinary level, so play can go on from there afterwards. That
    // number is also what is added to the list of positions below.
    const int bonusID = LocalStorage::CurrentLevelBonusID();
    if (Level* level = PlaceLevel(LevelAssetPath(LevelKind::Bonus, bonusID), "Level_Bonus"))
        level->isLevelBonus = true;
    if (IPlayScreen* screen = PlayScreen()) {
        screen->SetBoosterShown(Booster::Hint, false);
        screen->SetBoosterShown(Booster::Power, false);
    }
    std::vector<int> positions = LocalStorage::PositionShowLevelBonus();
    positions.push_back(currentLevelID);
    LocalStorage::SetPositionShowLevelBonus(positions);
}

void GameController::LoadLevelChallenge(int id) {
    SetLevelLabel("Challenge " + std::to_string(id));
    DestroyLevel();
    // Kept apart from currentLevelID, so that a restart or a loss finds the challenge again while
    // ordinary progress stays untouched.
    currentChallengeLevelID = id;
    if (Level* level = PlaceLevel(LevelAssetPath(LevelKind::Challenge, id), "Level_Challenge"))
        level->isLevelChallenge = true;
    if (IPlayScreen* screen = PlayScreen()) {
        screen->SetBoosterShown(Booster::Hint, true);
        screen->SetBoosterShown(Booster::Power, true);
        screen->SetUpItemCollectSuggest();
    }
}

// --- Counters ---

void GameController::OnCoinChanged(int value, bool inFlyView) {
    LocalStorage::SetNumberOfCoin(AddSaturating(LocalStorage::NumberOfCoin(), value));
    // A negative value is a spend: it lowers the stored balance but is not taken off the running
    // total of coins earned.
    if (value > 0) totalCoinEarned = AddSaturating(totalCoinEarned, value);
    // With inFlyView the label keeps its old number until something else refreshes it. The event
    // below goes out either way and carries the new balance.
    if (!inFlyView) OnUpdateCoinText();
    EventDispacher::Dispatch<int>(EventName::On_Coin_Changed, LocalStorage::NumberOfCoin());
}

void GameController::OnUpdateCoinText() {
    if (IScreens* screens = Screens()) screens->SetCoinText(LocalStorage::NumberOfCoin());
}

void GameController::OnHintChanged(int value) {
    LocalStorage::SetNumberOfHint(AddSaturating(LocalStorage::NumberOfHint(), value));
    if (IPlayScreen* screen = PlayScreen()) screen->UpdateUIButtonHint();
}

void GameController::OnPowerChanged(int value) {
    LocalStorage::SetNumberOfPower(AddSaturating(LocalStorage::NumberOfPower(), value));
    if (IPlayScreen* screen = PlayScreen()) screen->UpdateUIButtonPower();
}

void GameController::OnMagnetChanged(int value) {
    LocalStorage::SetNumberOfMagnet(AddSaturating(LocalStorage::NumberOfMagnet(), value));
    if (IPlayScreen* screen = PlayScreen()) screen->UpdateUIButtonMagnet();
}

void GameController::Add1000Coins() {
    OnCoinChanged(1000, false);
}

void GameController::SetTestCaseID(const std::string& id) {
    // Takes effect at the next LoadLevel, which reads it through AssetNumberFor; the level already
    // placed stays.
    testCaseID = id;
}

// --- Effects ---

engine::GameObject* GameController::SpawnPowerFx(engine::Vec2 position) {
    // Callers must be ready for null, which is the answer when no pool is set.
    if (!poolManager) {
        engine::LogWarning("GameController: no pool for the power effect");
        return nullptr;
    }
    return poolManager->SpawnObject(powerFxTemplate, position, 0.0f, true);
}

void GameController::DespawnPowerFx(engine::GameObject* object) {
    if (poolManager) poolManager->DespawnObject(object);
}

void GameController::PlayEffectJump(engine::Vec2 position) {
    // One effect object serves all jumps: it is moved and played again, so a quick second jump
    // takes it away from the first.
    if (!effectJump) return;
    effectJump->GetTransform().SetPosition(engine::Vec3{position.x, position.y, 0.0f});
    effectJump->Play(true);
}
