/*
 * Draws one rung from the owner popup's two counters and starts its level on a press. The popup
 * calls UpdateUI after it changes those counters; that picks one look and passes the matching
 * state on to the gift. Update then only runs the countdown of the rung that opens next.
 */
#include "meta/ChallengeCellView.h"

#include <algorithm>
#include <cstdio>

#include "core/DateTime.h"
#include "core/LocalStorage.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "gameplay/GameController.h"
#include "gameplay/LevelAssets.h"
#include "meta/ChallengeGift.h"
#include "meta/ChallengePopup.h"
#include "meta/DailyViews.h"
#include "ui/UIWiring.h"

void ChallengeCellView::Awake() {
    // The gift reaches the popup through this link when it has to record that it was collected.
    if (gift) gift->cell = this;
    OnButtonClick(button, this, &ChallengeCellView::OnItemClick);
    SetText(dayText, std::to_string(day));
}

bool ChallengeCellView::IsGiftPass(int day) {
    std::vector<int> collected = LocalStorage::ArrayChallengeGiftUnlock();
    return std::find(collected.begin(), collected.end(), day) != collected.end();
}

bool ChallengeCellView::HasLevel() const {
    if (hasLevel < 0) {
        const std::string path = LevelAssetPath(LevelKind::Challenge, day);
        hasLevel = engine::Assets::Exists(path, ".json") ? 1 : 0;
        if (!hasLevel)
            engine::LogError("ChallengePopup: rung " + std::to_string(day) + " has no level " +
                             path + "; it stays locked");
    }
    return hasLevel == 1;
}

void ChallengeCellView::UpdateUI() {
    const int a = owner ? owner->availableChallenge : 0;
    const int l = owner ? owner->lastChallenge : 0;
    // Everything is switched off first, so each branch turns on only what it needs and nothing
    // stays from the previous look.
    SetShown(passObj, false);
    SetShown(remainingObj, false);
    SetShown(icon, false);
    SetShown(lockObj, false);
    SetInteractable(button, false);
    isCountingDown = false;
    ChallengeGift::State giftState = ChallengeGift::State::Lock;
    // Only a rung that is open, or next to open, looks its level up: the rest are locked anyway.
    if (day > a || !HasLevel()) {
        if (image) image->SetSprite(lockSprite);
        SetShown(lockObj, true);
        if (day == a + 1 && HasLevel()) {
            SetShown(remainingObj, true);
            isCountingDown = true;
            UpdateRemainingText();
        }
    } else if (day == a && a != l) {
        // With a = 4 and l = 3, day 4 lands here; once it is passed l is 4 too, and the same day
        // falls to the branch below.
        if (image) image->SetSprite(currentSprite);
        SetInteractable(button, true);
    } else {
        if (image) image->SetSprite(passSprite);
        SetShown(passObj, true);
        SetShown(icon, true);
        SetInteractable(button, true);
        giftState = ChallengeGift::State::Unlock;
    }
    if (gift) gift->UpdateUI(IsGiftPass(day) ? ChallengeGift::State::Pass : giftState);
}

std::string ChallengeCellView::RemainingText() {
    DateTime now = DateTime::Now();
    DateTime endOfDay = now.Date().AddSeconds(24 * 3600 - 1);
    // At 21:30:15 this gives 8984 s, shown as 02:29:44. The clamp keeps the hours to two digits,
    // so the text fits its buffer.
    const int seconds = std::clamp(static_cast<int>(endOfDay.TotalSecondsSince(now)), 0, 86399);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void ChallengeCellView::UpdateRemainingText() {
    SetText(remainTimeText, RemainingText());
    untilNextCount = kCountdownStep;
}

void ChallengeCellView::Update() {
    if (!isCountingDown) return;
    // Unscaled time keeps the clock ticking when the game's time scale is slowed or zero.
    untilNextCount -= engine::Clock::Main().UnscaledDeltaTime();
    if (untilNextCount <= 0.0f) UpdateRemainingText();
}

void ChallengeCellView::OnItemClick() {
    GameController* controller = GameController::instance;
    if (!controller || !HasLevel()) return;
    // The base version is called on purpose: the popup's own OnClose would also start the main
    // menu music just as a level begins.
    if (owner) owner->BasePopup::OnClose(nullptr);
    EnterLevelPlayFromMenu();
    controller->LoadLevelChallenge(day);
}
