#pragma once
// Messaging on one machine: subscriptions and the permission are answered after a short wait,
// the install gets a registration token once (made from the seed, so a run is repeatable) in
// the first step after someone listens for it (with registration at start-up switched off: after
// the permission was answered), and
// messages arrive only through Deliver (a tool or test pushing one). The token is never logged.

#include <cstdint>
#include <set>
#include <string>

#include "sdk/IMessaging.h"
#include "sdk/MessagingSettings.h"
#include "sdk/detail/Schedule.h"

namespace sdk {

class LocalMessaging final : public IMessaging {
public:
    LocalMessaging(MessagingSettings settings, uint64_t seed);

    void SetMessageReceived(std::function<void(const PushMessage&)> onMessage) override;
    void SetTokenReceived(std::function<void(const std::string& token)> onToken) override;
    void Subscribe(std::string_view topic, TaskCompletion onDone) override;
    void SetTokenRegistrationOnInitEnabled(bool isEnabled) override;
    void RequestPermission(TaskCompletion onDone) override;
    void Tick(double seconds) override;

    // A message arriving now; it is handed over in the next step.
    void Deliver(PushMessage message);
    const std::set<std::string, std::less<>>& Topics() const { return topics; }
    const std::string& Token() const { return token; }

private:
    MessagingSettings settings;
    detail::Schedule schedule;
    std::function<void(const PushMessage&)> onMessage;
    std::function<void(const std::string&)> onToken;
    std::set<std::string, std::less<>> topics;
    std::string token;
    bool isTokenRegistrationOnInit = true;
    bool hasPermissionBeenAnswered = false;
    bool hasTokenBeenSent = false;
};

}  // namespace sdk
