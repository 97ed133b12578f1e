/*
 * Binds the daily features' component types and their authored members to string names in the
 * engine's ComponentRegistry. RegisterDailyComponents is the entry point and runs one helper per
 * feature; the helpers are private to the file and share no state beyond the registry. Each Field
 * pairs a string with a member pointer: the compiler checks the pointer but not the string, so
 * renaming a member breaks the build, while a mistyped string passes unnoticed.
 */
#include "meta/RegisterDaily.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/ChallengeCellView.h"
#include "meta/ChallengeGift.h"
#include "meta/ChallengePopup.h"
#include "meta/DailyQuestController.h"
#include "meta/DailyQuestItemView.h"
#include "meta/DailyQuestTrophy.h"
#include "meta/DailyReward.h"
#include "meta/DailyRewardItem.h"
#include "meta/PickerWheel.h"
#include "meta/RewardSpin.h"
#include "meta/SpinPopup.h"
#include "meta/UnlockRandomSkin.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIToggle.h"

namespace {

using engine::ComponentRegistry;

// Registers the three members the popups here have in common and returns the builder, so the
// caller goes on chaining its own fields. P must have background, container and ScaleContainer,
// declared or inherited, or the template does not compile.
template <class P>
ComponentRegistry::Builder<P> RegisterPopup(const char* name) {
    return ComponentRegistry::Register<P>(name)
        .Field("background", &P::background)
        .Field("container", &P::container)
        .Field("ScaleContainer", &P::ScaleContainer);
}

// DailyReward goes through RegisterPopup, so only its own fields are listed; DailyRewardItem is
// registered directly, without the popup members.
void RegisterDailyReward() {
    RegisterPopup<DailyReward>("DailyReward")
        .Field("btnClose", &DailyReward::btnClose)
        .Field("btnNotificationPath", &DailyReward::btnNotificationPath)
        .Field("rewards", &DailyReward::rewards)
        .Field("toggles", &DailyReward::toggles)
        .Field("quests", &DailyReward::quests)
        .Field("unlockRandomSkin", &DailyReward::unlockRandomSkin);
    // Many names here differ only in their ending, such as rewardSkin and rewardSkinObj. Where two
    // members share a type, swapping their strings still compiles, so check each pair by eye when
    // editing.
    ComponentRegistry::Register<DailyRewardItem>("DailyRewardItem")
        .Field("day", &DailyRewardItem::day)
        .Field("hintAmount", &DailyRewardItem::hintAmount)
        .Field("coinAmount", &DailyRewardItem::coinAmount)
        .Field("powerAmount", &DailyRewardItem::powerAmount)
        .Field("rewardSkin", &DailyRewardItem::rewardSkin)
        .Field("skinImage", &DailyRewardItem::skinImage)
        .Field("rewardSkinObj", &DailyRewardItem::rewardSkinObj)
        .Field("image", &DailyRewardItem::image)
        .Field("claimedSprite", &DailyRewardItem::claimedSprite)
        .Field("unclaimedAvailableSprite", &DailyRewardItem::unclaimedAvailableSprite)
        .Field("unclaimedUnavailableSprite", &DailyRewardItem::unclaimedUnavailableSprite)
        .Field("unclaimedAvailableObj", &DailyRewardItem::unclaimedAvailableObj)
        .Field("button", &DailyRewardItem::button)
        .Field("label", &DailyRewardItem::label);
}

// The controller, its quest rows and its trophies are three separate component types, each with
// its own registration; none of them takes the popup members.
void RegisterQuests() {
    ComponentRegistry::Register<DailyQuestController>("DailyQuestController")
        .Field("btnNotification", &DailyQuestController::btnNotification)
        .Field("_trophyFillImage", &DailyQuestController::_trophyFillImage)
        .Field("quests", &DailyQuestController::quests)
        .Field("trophies", &DailyQuestController::trophies);
    // The list after Type holds the names of its values. They are plain strings which the compiler
    // does not compare with the enumeration, so a value added, removed or reordered there has to
    // be carried over here by hand.
    ComponentRegistry::Register<DailyQuestItemView>("DailyQuestItemView")
        .Field("ID", &DailyQuestItemView::ID)
        .Field("Type", &DailyQuestItemView::Type,
               {"LoginToTheGame", "WinTheGame", "UseTheHint", "PassTheLevel"})
        .Field("_pointEarned", &DailyQuestItemView::_pointEarned)
        .Field("_amount", &DailyQuestItemView::_amount)
        .Field("_progressImage", &DailyQuestItemView::_progressImage)
        .Field("_progressText", &DailyQuestItemView::_progressText)
        .Field("_btnClaim", &DailyQuestItemView::_btnClaim)
        .Field("_btnGoto", &DailyQuestItemView::_btnGoto)
        .Field("_btnTick", &DailyQuestItemView::_btnTick);
    // The leading underscore is part of the registered string too; in this file each string
    // matches its member letter for letter.
    ComponentRegistry::Register<DailyQuestTrophy>("DailyQuestTrophy")
        .Field("_giftSkeleton", &DailyQuestTrophy::_giftSkeleton)
        .Field("_button", &DailyQuestTrophy::_button)
        .Field("_point", &DailyQuestTrophy::_point)
        .Field("_coinEarn", &DailyQuestTrophy::_coinEarn);
}

// Only ChallengePopup takes the shared popup members; the cells and gifts are registered as plain
// components.
void RegisterChallenges() {
    RegisterPopup<ChallengePopup>("ChallengePopup")
        .Field("btnClose", &ChallengePopup::btnClose)
        .Field("btnNotificationPath", &ChallengePopup::btnNotificationPath)
        .Field("challenges", &ChallengePopup::challenges);
    // The sprites are named pass, current and lock, but the objects pass, remaining and lock, so
    // the two sets do not match name for name.
    ComponentRegistry::Register<ChallengeCellView>("ChallengeCellView")
        .Field("day", &ChallengeCellView::day)
        .Field("gift", &ChallengeCellView::gift)
        .Field("image", &ChallengeCellView::image)
        .Field("passSprite", &ChallengeCellView::passSprite)
        .Field("currentSprite", &ChallengeCellView::currentSprite)
        .Field("lockSprite", &ChallengeCellView::lockSprite)
        .Field("button", &ChallengeCellView::button)
        .Field("icon", &ChallengeCellView::icon)
        .Field("passObj", &ChallengeCellView::passObj)
        .Field("remainingObj", &ChallengeCellView::remainingObj)
        .Field("lockObj", &ChallengeCellView::lockObj)
        .Field("remainTimeText", &ChallengeCellView::remainTimeText)
        .Field("dayText", &ChallengeCellView::dayText);
    ComponentRegistry::Register<ChallengeGift>("ChallengeGift")
        .Field("coinEarned", &ChallengeGift::coinEarned)
        .Field("skeleton", &ChallengeGift::skeleton)
        .Field("button", &ChallengeGift::button);
}

void RegisterSpin() {
    // WheelPiece is a plain struct and not a component, hence RegisterStruct; PickerWheel holds
    // its pieces by value in wheelPieces. index and weight are left out because PickerWheel::Setup
    // computes them from the order and the chances.
    ComponentRegistry::RegisterStruct<WheelPiece>()
        .Field("chance", &WheelPiece::chance)
        .Field("rewardSpin", &WheelPiece::rewardSpin);
    // Only authored values are listed. The angles, the accumulated weight and the list of non-zero
    // chances come from Setup, so registering them would have no lasting effect: Setup overwrites
    // them.
    ComponentRegistry::Register<PickerWheel>("PickerWheel")
        .Field("wheelCircle", &PickerWheel::wheelCircle)
        .Field("spinDuration", &PickerWheel::spinDuration)
        .Field("wheelPieces", &PickerWheel::wheelPieces)
        .Field("wheelSize", &PickerWheel::wheelSize)
        .Field("tickClip", &PickerWheel::tickClip);
    // The reward's wheel pointer is not bound here, since PickerWheel::Setup fills it in for each
    // piece that has a reward. The three names belong to rewardType and follow the same rule as
    // the quest types.
    ComponentRegistry::Register<RewardSpin>("RewardSpin")
        .Field("rewardType", &RewardSpin::rewardType, {"Coin", "Hint", "Skin"})
        .Field("amount", &RewardSpin::amount)
        .Field("spriteReward", &RewardSpin::spriteReward)
        .Field("rewardSkinDefault", &RewardSpin::rewardSkinDefault)
        .Field("imageReward", &RewardSpin::imageReward);
    // Adds the popup's own buttons, result panel and wheel to the three members RegisterPopup has
    // already bound.
    RegisterPopup<SpinPopup>("SpinPopup")
        .Field("btnClose", &SpinPopup::btnClose)
        .Field("btnSpin", &SpinPopup::btnSpin)
        .Field("panelResult", &SpinPopup::panelResult)
        .Field("panelResultBG", &SpinPopup::panelResultBG)
        .Field("resultItem", &SpinPopup::resultItem)
        .Field("resultItemImage", &SpinPopup::resultItemImage)
        .Field("resultItemText", &SpinPopup::resultItemText)
        .Field("resultSkin", &SpinPopup::resultSkin)
        .Field("resultSkinImage", &SpinPopup::resultSkinImage)
        .Field("btnUseNewSkin", &SpinPopup::btnUseNewSkin)
        .Field("btnClosePanelResult", &SpinPopup::btnClosePanelResult)
        .Field("pickerWheel", &SpinPopup::pickerWheel);
}

}  // namespace

// A new daily component needs a registration in one of these four helpers, or in a new one called
// from here.
void RegisterDailyComponents() {
    RegisterDailyReward();
    RegisterQuests();
    RegisterChallenges();
    RegisterSpin();
}
