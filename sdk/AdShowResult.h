#pragma once
// How a shown rewarded ad ended.

namespace sdk {

enum class AdShowResult {
    Rewarded,     // ran to the end: the reward is earned
    ClosedEarly,  // the player closed it before the end: no reward
    Failed,       // nothing was shown (no ad loaded, already showing, the network failed)
};

const char* AdShowResultName(AdShowResult result);

}  // namespace sdk
