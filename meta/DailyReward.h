#pragma once
// The daily reward: a calendar of day cells in a tabbed popup (the calendar tab first, the
// daily quests on another). One cell may be claimed per calendar day, in order; after the last
// one the cycle starts again at day 1; a missed day neither resets nor skips.
//
//   "LastRewardTime" absent                     -> day 1 waits, badge on
//   stamp less than 24 h ago (or in the future) -> nothing waits (available = last claimed)
//   later, lastReward < cells                   -> lastReward + 1 waits, badge on
//   later, lastReward = cells                   -> day 1 waits, lastReward reads as 0
//
// The stamp is the claim's day at 00:00:01 local time, so the next cell is due from 00:00:01 of
// the following day however late the claim was. Closing on the calendar tab claims a waiting
// cell. The main menu runs CheckRewards when it starts and opens, and every frame (throttled to
// every 3 s) while it is shown.

#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "core/DateTime.h"
#include "gameplay/IDailyQuests.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}  // namespace engine
class DailyRewardItem;
class DailyQuestController;
class UIToggle;
class UnlockRandomSkin;

class DailyReward final : public BasePopup, public IDailyQuests {
public:
    static constexpr std::string_view LastRewardKey = "LastReward";
    static constexpr std::string_view LastRewardTimeKey = "LastRewardTime";
    static constexpr float kCheckInterval = 3.0f;
    static constexpr float kCloseButtonDelay = 0.1f;

    static DailyReward* instance;

    // Authored.
    engine::GameObject* btnClose = nullptr;
    // The badge on the main menu's daily-reward button, by its path under the main menu.
    std::string btnNotificationPath;
    std::vector<DailyRewardItem*> rewards;
    std::vector<UIToggle*> toggles;  // the first is the calendar tab
    DailyQuestController* quests = nullptr;
    UnlockRandomSkin* unlockRandomSkin = nullptr;  // the free-skin offer beside the calendar

    // Runtime.
    engine::GameObject* btnNotification = nullptr;
    DateTime lastRewardTime;
    int availableReward = 0;
    int lastReward = 0;
    float timeToShow = 0.0f;

    void CheckRewards(bool isRunOnUpdate);
    void ClaimPrize(const DailyRewardItem& cell);
    bool IsCalendarTabOn() const;
    // Level play's events, counted by the quests on the other tab (IDailyQuests).
    void TriggerQuestAmount(DailyQuestType type) override;

    void OnOpen() override;
    void OnClose(Callback<> nextAction) override;
    void OnClose() override { OnClose(nullptr); }
    void OnClickClose();
    void OnToggleChange(bool isOn);
    void OnBack() override { OnClickClose(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCells();
    void ShowBadge(bool isShown);
};
