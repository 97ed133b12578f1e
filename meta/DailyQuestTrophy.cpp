/*
 * Shows one trophy gift and pays its coins once its threshold is reached. The claim flag lives in
 * prefs and the points come from DailyQuestController, so CanClaim is current without a refresh,
 * but the look changes only in UpdateUI.
 */
#include "meta/DailyQuestTrophy.h"

#include <algorithm>

#include "core/PrefsCodec.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "meta/DailyQuestController.h"
#include "meta/DailyViews.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace {
// A claimed gift and one not yet reached both play "off"; this tint tells them apart.
constexpr engine::Color kClaimedTint{0.62f, 0.62f, 0.66f, 1.0f};
}  // namespace

void DailyQuestTrophy::Awake() {
    OnButtonClick(_button, this, &DailyQuestTrophy::OnTrophyClick);
}

// Keyed by threshold, so thresholds must differ between trophies, and changing one abandons its
// stored flag.
std::string DailyQuestTrophy::ClaimKey() const {
    return std::string(ClaimKeyPrefix) + std::to_string(_point);
}

bool DailyQuestTrophy::IsClaim() const {
    return PrefsCodec::GetBool(ClaimKey());
}

void DailyQuestTrophy::SetIsClaim(bool value) {
    PrefsCodec::SetBool(ClaimKey(), value);
}

// Claimable once the day's points have reached the threshold (none left to earn).
bool DailyQuestTrophy::CanClaim() const {
    return !IsClaim() && _point - DailyQuestController::TrophyPointEarned() <= 0;
}

void DailyQuestTrophy::ResetTrophy() {
    SetIsClaim(false);
}

void DailyQuestTrophy::UpdateUI() {
    const bool isReady = CanClaim();
    SetInteractable(_button, isReady);
    if (!_giftSkeleton) return;
    _giftSkeleton->SetColor(IsClaim() ? kClaimedTint : engine::kWhite);
    std::string animation = isReady ? "on" : "off";
    // Setting the same animation again would restart its loop at every refresh. shownAnimation
    // starts empty, so the first call gets through.
    if (animation == shownAnimation) return;
    shownAnimation = animation;
    _giftSkeleton->AnimationState().SetAnimation(0, animation, true);
}

void DailyQuestTrophy::OnTrophyClick() {
    if (!CanClaim()) return;
    // Stored before the coins fly, so a second press fails CanClaim.
    SetIsClaim(true);
    // Keeps the highest threshold claimed: taking 60 and then 20 leaves 60.
    DailyQuestController::SetTrophyPointClaim(
        std::max(DailyQuestController::TrophyPointClaim(), _point));
    UpdateUI();
    if (owner) owner->ShowHideNotification();
    if (UI()) UI()->StartFlyViewCoin(&GetGameObject(), _coinEarn, nullptr);
}
