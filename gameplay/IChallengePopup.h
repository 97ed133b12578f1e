#pragma once
// What level play tells the challenge popup: the challenge level with this number was passed.

#include <string_view>

class IChallengePopup {
public:
    static constexpr std::string_view kClassName = "ChallengePopup";

    virtual ~IChallengePopup() = default;
    virtual void OnChallengePassed(int challengeID) = 0;
};
