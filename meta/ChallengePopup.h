#pragma once
// The challenge ladder: one rung (a challenge level) opens per calendar day after the last pass.
// Passed rungs can be replayed, today's rung played, later rungs are locked and the next one
// counts down to midnight; some rungs carry a gift box that pays coins once.
//
//   "LastChallengeTime" absent          -> rung 1 playable, badge on
//   every rung passed                   -> all rungs replayable, no badge
//   last pass less than 24 h ago        -> today's rung is the one passed; badge off
//   later                               -> lastChallenge + 1 playable, badge on
//
// The main menu runs CheckChallenge when it starts and every frame (throttled to every 3 s)
// while it is shown; level play reports a won challenge level (IChallengePopup).

#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "gameplay/IChallengePopup.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}  // namespace engine
class ChallengeCellView;
class ChallengeGift;

class ChallengePopup final : public BasePopup, public IChallengePopup {
public:
    static constexpr std::string_view LastChallengeKey = "LastChallenge";
    static constexpr std::string_view LastChallengeTimeKey = "LastChallengeTime";
    static constexpr float kCheckInterval = 3.0f;

    static ChallengePopup* instance;

    // Authored.
    engine::GameObject* btnClose = nullptr;
    std::string btnNotificationPath;  // the badge, by its path under the main menu
    std::vector<ChallengeCellView*> challenges;

    // Runtime.
    engine::GameObject* btnNotification = nullptr;
    DateTime lastChallengeTime;
    int availableChallenge = 0;
    int lastChallenge = 0;
    float timeToShow = 0.0f;

    bool IsPassAll() const { return isPassAll; }
    void SetIsPassAll(bool value) { isPassAll = value; }

    void CheckChallenge(bool isRunOnUpdate);
    void PassedChallenge(int day);
    void PassedGift(const ChallengeGift& gift);
    void OnChallengePassed(int challengeID) override { PassedChallenge(challengeID); }

    void OnOpen() override;
    void OnClose() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateCells();
    void ShowBadge(bool isShown);
    bool isPassAll = false;
};
