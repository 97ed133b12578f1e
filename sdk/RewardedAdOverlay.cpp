/*
 * Keeps the state of one rewarded ad: time moves it towards the reward, and closing is possible
 * from the close delay or the ad's end, whichever comes first.
 */
#include "sdk/RewardedAdOverlay.h"

#include <algorithm>

namespace sdk {

RewardedAdOverlay::RewardedAdOverlay(AdInfo info, double lengthSeconds, double closeAfterSeconds)
    : ad(std::move(info)), length(std::max(lengthSeconds, 0.0)), closeAfter(closeAfterSeconds) {}

double RewardedAdOverlay::TimeLeft() const {
    return std::max(0.0, length - elapsed);
}

double RewardedAdOverlay::Progress() const {
    return length > 0.0 ? std::min(1.0, elapsed / length) : 1.0;
}

bool RewardedAdOverlay::CanClose() const {
    return isRewardEarned || elapsed >= std::min(closeAfter, length);
}

void RewardedAdOverlay::Close() {
    if (CanClose()) isClosed = true;
}

// Returns true once at most, since later calls stop at the first check; negative time counts as 0.
bool RewardedAdOverlay::Advance(double seconds) {
    if (isClosed || isRewardEarned) return false;
    elapsed = std::min(length, elapsed + std::max(0.0, seconds));
    isRewardEarned = elapsed >= length;
    return isRewardEarned;
}

}  // namespace sdk
