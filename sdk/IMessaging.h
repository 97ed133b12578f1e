#pragma once
// Push messaging: topic subscriptions, the notification permission, and two notifications:
// a message arrived, and the device's registration token (the push address of this install).

#include <functional>
#include <string>
#include <string_view>

#include "sdk/PushMessage.h"
#include "sdk/Service.h"
#include "sdk/TaskResult.h"

namespace sdk {

class IMessaging : public Service {
public:
    using TaskCompletion = std::function<void(const TaskResult&)>;

    // Empty functions unsubscribe.
    virtual void SetMessageReceived(std::function<void(const PushMessage&)> onMessage) = 0;
    virtual void SetTokenReceived(std::function<void(const std::string& token)> onToken) = 0;
    virtual void Subscribe(std::string_view topic, TaskCompletion onDone) = 0;
    // Off: no token is made at start-up, only once the permission has been asked for.
    virtual void SetTokenRegistrationOnInitEnabled(bool isEnabled) = 0;
    virtual void RequestPermission(TaskCompletion onDone) = 0;
};

}  // namespace sdk
