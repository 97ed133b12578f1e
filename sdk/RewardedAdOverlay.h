#pragma once
// The full-screen rewarded video of a local network: a countdown of the ad's length and a close
// button. The reward is earned only when the countdown reaches 0; closing before that (allowed
// once the close button shows) forfeits it. The game's UI draws it from this state and passes
// the player's taps on (RewardedAdOverlayView does both); the network steps it.
//
//   showing   TimeLeft() counts down; CanClose() from closeAfterSeconds on
//   earned    TimeLeft() 0, IsRewardEarned(); CanClose()
//   closed    IsClosed(); the network ends the show in its next step

#include "sdk/AdInfo.h"

namespace sdk {

class RewardedAdOverlay {
public:
    RewardedAdOverlay(AdInfo ad, double lengthSeconds, double closeAfterSeconds);

    const AdInfo& Ad() const { return ad; }
    double Length() const { return length; }
    double Elapsed() const { return elapsed; }
    double TimeLeft() const;
    // 0..1 of the ad played.
    double Progress() const;
    bool CanClose() const;
    bool IsRewardEarned() const { return isRewardEarned; }
    bool IsClosed() const { return isClosed; }
    int ClickCount() const { return clickCount; }

    // The close button; ignored while it does not show.
    void Close();
    // A tap on the ad itself.
    void Click() { ++clickCount; }

    // Advances the countdown; true when this step earned the reward. The network calls it.
    bool Advance(double seconds);

private:
    AdInfo ad;
    double length;
    double closeAfter;
    double elapsed = 0.0;
    int clickCount = 0;
    bool isRewardEarned = false;
    bool isClosed = false;
};

}  // namespace sdk
