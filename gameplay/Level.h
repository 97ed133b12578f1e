#pragma once
// The root component of a placed level: holds its authored parts, tells the play screen which
// boosters apply, applies booster effects, and plays the level's own end sequences. The per-level
// booster flags are stored under a prefix + the controller's currentLevelID.

#include <vector>

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
class BoxCollider2D;
}  // namespace engine
class Stickman;
class Pose;
class ItemCollect;
class Tutorial;
class Hint;
class LevelSound;

class Level : public engine::Component {
public:
    // Authored.
    Stickman* stickman = nullptr;
    Pose* poseBefore = nullptr;
    Pose* poseWin = nullptr;
    Pose* poseLose = nullptr;
    Pose* poseLoseCollectNotEnough = nullptr;
    engine::Transform* focusWin = nullptr;
    engine::AssetPath endingSprite;
    std::vector<ItemCollect*> listItemCollect;
    std::vector<engine::GameObject*> traps;
    int defaultCoinEarnedPerLevel = 50;
    bool isHardLevel = false;
    bool isFlyItemLevel = false;  // a fly item opens another way through: the offer shows

    // Runtime.
    bool isLevelBonus = false;
    bool isLevelChallenge = false;
    bool isWin = false;
    bool isLose = false;
    bool isHideBtnMagnet = false;
    Tutorial* tutorial = nullptr;
    Hint* hint = nullptr;
    LevelSound* levelSound = nullptr;
    int coinEarned = 0;
    std::vector<engine::BoxCollider2D*> listBoxCollider;

    int TotalBonusCoinEarned() const { return totalBonusCoinEarned; }
    void SetTotalBonusCoinEarned(int value) { totalBonusCoinEarned = value; }

    static bool IsUsedHint();
    static void SetIsUsedHint(bool value);
    static bool IsUsedPower();
    static void SetIsUsedPower(bool value);
    static bool IsUsedMagnet();
    static void SetIsUsedMagnet(bool value);
    static bool IsUsedItemFly();
    static void SetIsUsedItemFly(bool value);
    static void ClearUsedBoosters();

    void UseHint();
    void UsePower();
    void UseMagnet();
    void HideHint();
    void Win(Callback<> callback, bool isSkipToWin);
    void Lose(Callback<> callback);
    void LoseCollectNotEnough(Callback<> callback);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void RestoreUsedBoosters();
    bool HasUncollectedItem() const;

    int totalBonusCoinEarned = 0;
};
