/*
 * Binds string names to the level-flow classes and to pointers to their data members, so that
 * prefab data can name a component and set its fields. A guarded entry point runs one file-local
 * function, which makes the registrations in a single pass. Two plain structs go in first, through
 * a call that takes no type name, and the components follow. For a component, the string given to
 * Register is its type name, and each chained Field pairs a key with a member. Members left out of
 * a chain get no key here, which is how run-time state stays out of the authored data.
 */
#include "gameplay/RegisterLevelFlow.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/ParticleSystem.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/CameraZoom.h"
#include "gameplay/EffectAction.h"
#include "gameplay/GameController.h"
#include "gameplay/Hint.h"
#include "gameplay/ItemBonusContainer.h"
#include "gameplay/ItemBonusReward.h"
#include "gameplay/ItemCollect.h"
#include "gameplay/ItemCollectSuggest.h"
#include "gameplay/Level.h"
#include "gameplay/LevelSound.h"
#include "gameplay/LineAnimator.h"
#include "gameplay/ObjectPoolManager.h"
#include "gameplay/Pose.h"
#include "gameplay/Stickman.h"
#include "gameplay/Tutorial.h"

namespace {

using engine::ComponentRegistry;

// The strings are the contract with the authored data, and the member pointers are the contract
// with the code. Renaming a C++ member only needs its pointer changed here; changing a string also
// means changing the prefabs that use the old one.
void RegisterGameplay() {
    // These two have no type name, only field keys. With them ahead of the components, their
    // layout is already known when the first component is bound.
    ComponentRegistry::RegisterStruct<SortLevelData>()
        .Field("firstID", &SortLevelData::firstID)
        .Field("secondID", &SortLevelData::secondID);
    ComponentRegistry::RegisterStruct<TestCaseSortLevel>()
        .Field("testCaseID", &TestCaseSortLevel::testCaseID)
        .Field("listSortLevelData", &TestCaseSortLevel::listSortLevelData);
    ComponentRegistry::Register<GameController>("GameController")
        .Field("levelParent", &GameController::levelParent)
        .Field("poolManager", &GameController::poolManager)
        .Field("powerFxTemplate", &GameController::powerFxTemplate)
        .Field("effectAction", &GameController::effectAction)
        .Field("effectJump", &GameController::effectJump)
        .Field("cameraZoom", &GameController::cameraZoom)
        .Field("testCaseSortLevels", &GameController::testCaseSortLevels)
        .Field("testCaseID", &GameController::testCaseID);
    ComponentRegistry::Register<Level>("Level")
        .Field("stickman", &Level::stickman)
        .Field("poseBefore", &Level::poseBefore)
        .Field("poseWin", &Level::poseWin)
        .Field("poseLose", &Level::poseLose)
        .Field("poseLoseCollectNotEnough", &Level::poseLoseCollectNotEnough)
        .Field("focusWin", &Level::focusWin)
        .Field("endingSprite", &Level::endingSprite)
        .Field("listItemCollect", &Level::listItemCollect)
        .Field("traps", &Level::traps)
        .Field("defaultCoinEarnedPerLevel", &Level::defaultCoinEarnedPerLevel)
        .Field("isHardLevel", &Level::isHardLevel)
        .Field("isFlyItemLevel", &Level::isFlyItemLevel);
    // Only the authored members get keys. Pose fills sprites and skeletons itself from its
    // children on the first frame, so giving them keys would let data compete with that gathering.
    ComponentRegistry::Register<Pose>("Pose")
        .Field("effect", &Pose::effect)
        .Field("duration", &Pose::duration)
        .Field("isBefore", &Pose::isBefore);
    ComponentRegistry::Register<LevelSound>("LevelSound")
        .Field("winSound", &LevelSound::winSound)
        .Field("loseSound", &LevelSound::loseSound)
        .Field("loseCollectSound", &LevelSound::loseCollectSound);
    ComponentRegistry::Register<ItemCollect>("ItemCollect")
        .Field("item", &ItemCollect::item)
        .Field("effect", &ItemCollect::effect)
        .Field("orderSorting", &ItemCollect::orderSorting)
        .Field("ratioScale", &ItemCollect::ratioScale)
        .Field("sprite", &ItemCollect::sprite)
        .Field("spriteCollectSuggest", &ItemCollect::spriteCollectSuggest);
    ComponentRegistry::Register<ItemCollectSuggest>("ItemCollectSuggest")
        .Field("image", &ItemCollectSuggest::image)
        .Field("spriteDisable", &ItemCollectSuggest::spriteDisable)
        .Field("spriteEnable", &ItemCollectSuggest::spriteEnable);
    // The key repeats the member's spelling, multifly, letter for letter; data that spells it
    // differently would not name this field.
    ComponentRegistry::Register<ItemBonusReward>("ItemBonusReward")
        .Field("multifly", &ItemBonusReward::multifly)
        .Field("effect", &ItemBonusReward::effect);
    ComponentRegistry::Register<ItemBonusContainer>("ItemBonusContainer")
        .Field("columnCount", &ItemBonusContainer::columnCount)
        .Field("rowSpacing", &ItemBonusContainer::rowSpacing)
        .Field("columnSpacing", &ItemBonusContainer::columnSpacing)
        .Field("circleRadius", &ItemBonusContainer::circleRadius)
        .Field("semiMajorAxis", &ItemBonusContainer::semiMajorAxis)
        .Field("semiMinorAxis", &ItemBonusContainer::semiMinorAxis)
        .Field("items", &ItemBonusContainer::items);
    ComponentRegistry::Register<Hint>("Hint").Field("animationDuration", &Hint::animationDuration);
    ComponentRegistry::Register<LineAnimator>("LineAnimator")
        .Field("animationDuration", &LineAnimator::animationDuration)
        .Field("fx", &LineAnimator::fx);
    ComponentRegistry::Register<Tutorial>("Tutorial")
        .Field("hintObj", &Tutorial::hintObj)
        .Field("hand", &Tutorial::hand)
        .Field("handSprite", &Tutorial::handSprite)
        .Field("startPoint", &Tutorial::startPoint)
        .Field("dots", &Tutorial::dots)
        .Field("lineRenderer", &Tutorial::lineRenderer);
}

}  // namespace

// The static flag keeps its value between calls, so the first call registers and later ones return
// at once.
void RegisterLevelFlowComponents() {
    static bool isDone = false;
    if (isDone) return;
    // Set before the work starts, so a call made from inside the registration would return instead
    // of registering a second time.
    isDone = true;
    RegisterGameplay();
}
