#pragma once
// How the local social SDK answers.

namespace sdk {

struct SocialSettings {
    // Start-up time, seconds of real time; >= 0.
    double initSeconds = 0.2;
    bool isInitFailing = false;
};

}  // namespace sdk
