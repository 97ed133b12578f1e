#pragma once
// The daily quests: simple goals for the day (log in, win levels, pass levels, use hints), each a
// row worth trophy points, and trophy gifts that pay coins when the day's points reach them.
// Counters, claims and points reset once per calendar day (the quest day turns at 00:00:01).
//
// How the pieces meet: level play reports each won level, passed level and used hint through
// IDailyQuests the moment it happens (the day rule runs first, so a win just after midnight
// counts for the new day); a row shows the counter of its type; claiming a row adds its points
// to the trophy bar (100 points fill it); a trophy is claimable once the day's points reach its
// threshold, and pays its coins with the coin fly.

#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "engine/scene/Component.h"
#include "gameplay/IDailyQuests.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class DailyQuestItemView;
class DailyQuestTrophy;

class DailyQuestController final : public engine::Component {
public:
    static constexpr std::string_view LastQuestTimeKey = "LastQuestTime";
    static constexpr std::string_view AmountWinLevelKey = "QuestAmountWinLevel";
    static constexpr std::string_view AmountPassLevelKey = "QuestAmountPassLevel";
    static constexpr std::string_view AmountUseHintKey = "QuestAmountUseHint";
    static constexpr std::string_view TrophyPointEarnedKey = "QuestTrophyPointEarned";
    static constexpr std::string_view TrophyPointClaimKey = "QuestTrophyPointClaim";
    static constexpr float kFullTrophyBar = 100.0f;

    // Authored.
    engine::GameObject* btnNotification = nullptr;  // the quest tab's badge
    engine::Image* _trophyFillImage = nullptr;
    std::vector<DailyQuestItemView*> quests;
    std::vector<DailyQuestTrophy*> trophies;

    // Runtime.
    DateTime lastTime;

    static int AmountWinLevel();
    static void SetAmountWinLevel(int value);
    static int AmountPassLevel();
    static void SetAmountPassLevel(int value);
    static int AmountUseHint();
    static void SetAmountUseHint(int value);
    static int TrophyPointEarned();
    static void SetTrophyPointEarned(int value);
    static int TrophyPointClaim();
    static void SetTrophyPointClaim(int value);
    // Today's count of a quest type (a login is always 1).
    static int Amount(DailyQuestType type);

    void Init();
    void TriggerQuestAmount(DailyQuestType type);
    // A row was claimed: its points go on the trophy bar.
    void AddTrophyPoints(int points);
    void UpdateTrophy();
    void ShowHideNotification();
    bool IsClaimAvailable() const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    // The day rule: a new quest day resets everything and moves the stamp.
    void ApplyDayRule();
    void ResetDailyVariable();
    void UpdateRows();
};
