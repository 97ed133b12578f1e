/*
 * Keeps the challenge ladder: from the last passed rung and the day it was passed, both in Prefs,
 * it works out which rung is playable and has the cells redraw. CheckChallenge does this at Start
 * and when the menu asks; PassedChallenge stores new progress. The menu gets in through the
 * callbacks that Awake installs and OnDestroy clears. PassedGift adds a rung's day to the saved
 * list of collected gifts.
 */
#include "meta/ChallengePopup.h"

#include <algorithm>
#include <string>

#include "audio/SoundController.h"
#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"
#include "meta/CalendarDay.h"
#include "meta/ChallengeCellView.h"
#include "meta/ChallengeGift.h"
#include "meta/DailyViews.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

ChallengePopup* ChallengePopup::instance = nullptr;

// --- Lifecycle ---

void ChallengePopup::Awake() {
    BasePopup::Awake();
    if (!instance) instance = this;
    for (ChallengeCellView* cell : challenges)
        if (cell) cell->owner = this;
    OnButtonClick(btnClose, [this, self = engine::Ref<ChallengePopup>(this)] {
        if (self) OnClose();
    });
    if (UI()) {
        // The callbacks hold a Ref rather than a bare pointer, so a call after the popup is
        // destroyed does nothing.
        engine::Ref<ChallengePopup> self(this);
        MenuActions& actions = UI()->menuActions;
        actions.openChallenge = [self] {
            if (self) self->OnOpen();
        };
        actions.checkChallenge = [self](bool isRunOnUpdate) {
            if (self) self->CheckChallenge(isRunOnUpdate);
        };
    }
}

void ChallengePopup::Start() {
    btnNotification = FindMenuBadge(btnNotificationPath, "ChallengePopup");
    CheckChallenge(false);
}

void ChallengePopup::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (UI()) {
        UI()->menuActions.openChallenge = nullptr;
        UI()->menuActions.checkChallenge = nullptr;
    }
    BasePopup::OnDestroy();
}

// --- The ladder rule ---

void ChallengePopup::CheckChallenge(bool isRunOnUpdate) {
    if (!IsCheckDue(timeToShow, isRunOnUpdate, kCheckInterval)) return;
    isPassAll = false;
    const int cells = static_cast<int>(challenges.size());
    // A saved count beyond the ladder is pulled back to its end: 40 with 30 cells reads as 30,
    // which is all passed, instead of opening a rung that has no cell.
    lastChallenge = std::clamp(engine::Prefs::GetInt(LastChallengeKey, 0), 0, cells);
    CalendarDay::Read stored = CalendarDay::Load(LastChallengeTimeKey);
    // Without a stored day there is nothing to wait for, so the first rung opens at once.
    if (stored.state == CalendarDay::Stored::Absent) {
        availableChallenge = 1;
        ShowBadge(true);
    } else if (lastChallenge == cells) {
        // Every rung passed: all of them stay open for replays, and nothing new waits.
        isPassAll = true;
        availableChallenge = lastChallenge;
        ShowBadge(false);
    } else {
        if (stored.state == CalendarDay::Stored::Day) lastChallengeTime = stored.stamp;
        // Rung 3 passed on the 7th is stamped 00:00:01 that day. At 23:00 the stamp is just under
        // 23 hours old and a stays 3; from 00:00:01 on the 8th it is 24 and rung 4 opens. An
        // unreadable stamp also gives 24, so the next rung opens right away.
        if (stored.HoursAgo() < 24.0) {
            availableChallenge = lastChallenge;
            ShowBadge(false);
        } else {
            availableChallenge = lastChallenge + 1;
            ShowBadge(true);
            engine::LogInfo(" Available Challenge " + std::to_string(availableChallenge) +
                            " Last Challenge " + std::to_string(lastChallenge));
        }
    }
    UpdateCells();
}

// Whichever rung was won, the rung open today counts as passed.
void ChallengePopup::PassedChallenge(int) {
    // The number is stored just below as the progress, so a zero is worked out again first.
    if (availableChallenge <= 0) CheckChallenge(false);
    engine::Prefs::SetInt(LastChallengeKey, availableChallenge);
    CalendarDay::StoreToday(LastChallengeTimeKey);
    lastChallengeTime = CalendarDay::TodayStamp();
    lastChallenge = engine::Prefs::GetInt(LastChallengeKey, 0);
    ShowBadge(false);
    // Last now equals available, so today's rung is redrawn as passed and its gift can be
    // collected.
    UpdateCells();
}

void ChallengePopup::PassedGift(const ChallengeGift& gift) {
    for (ChallengeCellView* cell : challenges) {
        // The gift holds no day of its own, so its rung is found by comparing addresses.
        if (!cell || cell->gift != &gift) continue;
        std::vector<int> collected = LocalStorage::ArrayChallengeGiftUnlock();
        if (std::find(collected.begin(), collected.end(), cell->day) != collected.end()) return;
        collected.push_back(cell->day);
        LocalStorage::SetArrayChallengeGiftUnlock(collected);
        return;
    }
}

void ChallengePopup::UpdateCells() {
    for (ChallengeCellView* cell : challenges)
        if (cell) cell->UpdateUI();
}

void ChallengePopup::ShowBadge(bool isShown) {
    SetShown(btnNotification, isShown);
}

// --- Popup ---

void ChallengePopup::OnOpen() {
    OpenWithCloseButton(*this, btnClose);
    // Redraws from the counters as last worked out; opening the popup makes no new check.
    UpdateCells();
    PlayClip(&SoundController::popupSpinShow);
    StopMusic();
}

void ChallengePopup::OnClose() {
    BasePopup::OnClose(nullptr);
    PlayMainMenuMusic();
}
