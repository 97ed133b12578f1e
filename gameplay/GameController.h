#pragma once
// The one scene-wide controller of level play: loads levels by number and places them, decides
// win and loss and runs the end sequences, advances stored progress, reloads, skips, loads the
// bonus and challenge levels, forwards boosters to the level, and keeps the stored coin and
// booster counters in step with the screens. Reached through `instance`.
//
// Every timed step runs on game time (TaskUtil::Delay or tweens), and every entry point that
// ends a level tests the level's isWin and isLose first, so a level ends exactly once.

#include <string>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
class ParticleSystem;
}  // namespace engine
namespace ObjectPooling {
class ObjectPoolManager;
}
class Level;
class EffectAction;
class CameraZoom;

// A pair of level numbers whose contents are swapped while a level-order test case is active.
struct SortLevelData {
    int firstID = 0;
    int secondID = 0;
};

struct TestCaseSortLevel {
    std::string testCaseID;  // a label; lookup is by position
    std::vector<SortLevelData> listSortLevelData;
};

class GameController : public engine::Component {
public:
    static GameController* instance;

    // After the last level the player goes on with a random level of this range (inclusive).
    static constexpr int kReplayFirstLevel = 15;
    static constexpr int kReplayLastLevel = 29;
    // Levels 1 and 2 teach the swipe: their hint shows by itself and they offer no boosters.
    static constexpr bool IsTutorialLevel(int id) { return id < 3; }

    // Authored.
    engine::Transform* levelParent = nullptr;
    ObjectPooling::ObjectPoolManager* poolManager = nullptr;
    engine::AssetPath powerFxTemplate;  // prefab of the effect spawned on each trap
    EffectAction* effectAction = nullptr;
    engine::ParticleSystem* effectJump = nullptr;  // may be absent
    CameraZoom* cameraZoom = nullptr;
    std::vector<TestCaseSortLevel> testCaseSortLevels;
    std::string testCaseID = "0";

    // Runtime.
    Level* currentLevel = nullptr;
    engine::Ref<engine::GameObject> currentLevelObject;
    int currentLevelID = 1;
    bool isPlayBeforeLastLevel = false;
    bool isPlayNewLevel = false;
    std::vector<int> listLevelUnlockedByAd;
    bool isPlayLevelByAd = false;
    float defaultOrthoSize = 5.0f;
    bool isReplayLevelOnLose = false;
    bool isShowingSuggestionPopup = false;
    // The level's own coins of the last win, stored with its progress at the win; the win screen
    // shows them.
    int winCoinEarned = 0;

    static constexpr int kNewLevelBonusCoins = 10;  // a first win of a level adds these

    int TotalCoinEarned() const { return totalCoinEarned; }
    void SetTotalCoinEarned(int value) { totalCoinEarned = value; }
    int CurrentChallengeLevelID() const { return currentChallengeLevelID; }
    // The resource path of the placed level ("Levels/Level_12"), empty when none is placed.
    const std::string& CurrentLevelAsset() const { return currentLevelAsset; }
    // The last level has been won and no level after it is queued.
    bool IsAllLevelsDone() const;

    void LoadLevel(int id);
    void ReloadLevel();
    // The player's own new attempt (the pause popup): the level loads again as after a loss,
    // but no loss is counted, so the lose counter and the help panel it drives stay as they are.
    void RestartLevel();
    void NextLevelData();
    void NextLevel();
    void ReplayLevel();
    void SkipLevel();
    void ShowHint();
    void UsePower();
    void UseMagnet();
    void DestroyLevel();
    void CheckWin();
    void DOWin(bool isSkip);
    void DOLose();
    void LoadLevelBonus();
    void LoadLevelChallenge(int id);
    // A random level of the replay range becomes the current and the stored level, and loads.
    void LoadRandomReplayLevel();
    void OnCoinChanged(int value, bool inFlyView);
    void OnUpdateCoinText();
    void OnHintChanged(int value);
    void OnPowerChanged(int value);
    void OnMagnetChanged(int value);
    engine::GameObject* SpawnPowerFx(engine::Vec2 position);
    void DespawnPowerFx(engine::GameObject* object);
    void PlayEffectJump(engine::Vec2 position);
    void SetTestCaseID(const std::string& id);
    void Add1000Coins();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    bool WantsUpdates() const override { return false; }

private:
    void CheckItemCollect();
    void CountForDailyQuests(bool isSkip);
    void ReloadAfterLoss();
    void LoadCurrentLevelAgain();
    int AssetNumberFor(int id) const;
    Level* PlaceLevel(const std::string& path, const std::string& name);
    bool IsLevelOver() const;
    void ResetCamera();
    void OnLoadingDone();
    void EnterPlayScreen();
    void ZoomToWin();
    // Where the win zoom centres the camera for the `wanted` centre at that zoomed size.
    engine::Vec2 WinCameraCenter(engine::Vec2 wanted, float orthographicSize) const;
    void OpenWinScreen();
    void CreditWinCoins();
    void AdvanceProgress();  // NextLevelData's writes, stored as one batch

    std::string currentLevelAsset;
    int totalCoinEarned = 0;
    int currentChallengeLevelID = 1;
};
