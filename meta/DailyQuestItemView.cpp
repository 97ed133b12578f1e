/*
 * Draws one quest row from the stored count of its type and handles its claim and go buttons.
 * UpdateUI caches the count in earned, which CanClaim then tests, so a row has to be refreshed
 * before its answer is current. A claim is stored first, then redrawn, then passed to the owner as
 * trophy points.
 */
#include "meta/DailyQuestItemView.h"

#include <algorithm>

#include "core/LocalStorage.h"
#include "core/PrefsCodec.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "meta/DailyQuestController.h"
#include "meta/DailyReward.h"
#include "meta/DailyViews.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void DailyQuestItemView::Awake() {
    OnButtonClick(_btnClaim, this, &DailyQuestItemView::OnClaimButtonClick);
    OnButtonClick(_btnGoto, this, &DailyQuestItemView::OnGotoButtonClick);
}

// The flag is stored under ID, so two rows with the same ID would share one claim.
std::string DailyQuestItemView::ClaimKey() const {
    return std::string(ClaimKeyPrefix) + std::to_string(ID);
}

bool DailyQuestItemView::IsClaim() const {
    return PrefsCodec::GetBool(ClaimKey());
}

void DailyQuestItemView::SetIsClaim(bool value) {
    PrefsCodec::SetBool(ClaimKey(), value);
}

void DailyQuestItemView::ResetQuest() {
    SetIsClaim(false);
}

void DailyQuestItemView::UpdateUI() {
    SetShown(_btnClaim, false);
    SetShown(_btnGoto, false);
    SetShown(_btnTick, false);
    earned = DailyQuestController::Amount(Type);
    const bool isClaimed = IsClaim();
    // A goal of 0 or less shows a full bar and avoids the division by zero. With a goal of 3, a
    // count of 2 fills 0.67 and 5 is clamped to 1.
    const float fill = isClaimed || _amount <= 0
                           ? 1.0f
                           : std::clamp(static_cast<float>(earned) / _amount, 0.0f, 1.0f);
    if (_progressImage) _progressImage->SetFillAmount(fill);
    // The text stops at the goal: 5 of 3 reads "3/3".
    const int shown = isClaimed ? _amount : std::min(earned, _amount);
    SetText(_progressText, std::to_string(shown) + "/" + std::to_string(_amount));
    if (isClaimed) {
        SetShown(_btnTick, true);
    } else {
        SetShown(earned < _amount ? _btnGoto : _btnClaim, true);
    }
}

void DailyQuestItemView::OnClaimButtonClick() {
    if (!CanClaim()) return;
    // Stored before the owner is told, so the badge check in AddTrophyPoints no longer counts this
    // row.
    SetIsClaim(true);
    UpdateUI();
    if (owner) owner->AddTrophyPoints(_pointEarned);
}

void DailyQuestItemView::OnGotoButtonClick() {
    UIController* ui = UI();
    if (!ui || ui->isFading) return;
    ui->StartFadeScreen([] {
        // OnClose skips the claim made by OnClickClose, so leaving this way does not collect a
        // waiting calendar cell.
        if (DailyReward* popup = DailyReward::instance) popup->OnClose();
        EnterLevelPlayFromMenu();
        if (GameController* controller = GameController::instance)
            controller->LoadLevel(LocalStorage::CurrentLevelID());
    });
}
