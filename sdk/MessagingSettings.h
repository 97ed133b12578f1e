#pragma once
// How the local messaging service answers.

namespace sdk {

struct MessagingSettings {
    // What a permission request answers; false faults it as a refusal.
    bool isPermissionGranted = true;
    // How long subscriptions and permission requests take, seconds of real time; >= 0.
    double answerSeconds = 0.1;
};

}  // namespace sdk
