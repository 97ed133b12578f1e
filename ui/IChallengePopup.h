#pragma once
// What level play tells the challenge popup: the challenge level with this number was passed.

class IChallengePopup {
public:
    virtual ~IChallengePopup() = default;
    virtual void OnChallengePassed(int challengeID) = 0;
};
