#pragma once
// What level play tells the daily quests: one event that a quest counts (a level won by play,
// a level passed, a hint used) has just happened.

#include <string_view>

enum class DailyQuestType { LoginToTheGame = 0, WinTheGame = 1, UseTheHint = 2, PassTheLevel = 3 };

class IDailyQuests {
public:
    // The quests live on a tab of the daily reward popup.
    static constexpr std::string_view kClassName = "DailyReward";

    virtual ~IDailyQuests() = default;
    virtual void TriggerQuestAmount(DailyQuestType type) = 0;
};
