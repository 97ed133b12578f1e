/*
 * Answers subscriptions and the permission request through a schedule, while Tick itself hands out
 * the token. Tick advances the schedule before it tests for the token, so a permission answered in
 * one step can release the token in that same step.
 */
#include "sdk/LocalMessaging.h"

#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "sdk/detail/Emit.h"

namespace sdk {

LocalMessaging::LocalMessaging(MessagingSettings s, uint64_t seed) : settings(s) {
    engine::Random random(seed ^ 0x70757368ULL);
    constexpr char Hex[] = "0123456789abcdef";
    // The low four bits of each draw pick one hex digit, so low bits of 10 give 'a'; the token is
    // 64 digits long.
    for (int i = 0; i < 64; ++i)
        token += Hex[random.NextU32() & 15u];
}

void LocalMessaging::SetMessageReceived(std::function<void(const PushMessage&)> handler) {
    onMessage = std::move(handler);
}

void LocalMessaging::SetTokenReceived(std::function<void(const std::string&)> handler) {
    onToken = std::move(handler);
}

void LocalMessaging::Subscribe(std::string_view topic, TaskCompletion onDone) {
    schedule.After(settings.answerSeconds, [this, t = std::string(topic), onDone] {
        topics.insert(t);
        engine::LogInfo("Messaging: subscribed to topic " + t);
        if (onDone) onDone(TaskResult::Completed());
    });
}

void LocalMessaging::SetTokenRegistrationOnInitEnabled(bool isEnabled) {
    isTokenRegistrationOnInit = isEnabled;
}

void LocalMessaging::RequestPermission(TaskCompletion onDone) {
    schedule.After(settings.answerSeconds, [this, onDone] {
        // Set for a refusal as well: the token waits for an answer, not for a yes.
        hasPermissionBeenAnswered = true;
        TaskResult result = TaskResult::Completed();
        if (!settings.isPermissionGranted) {
            result = TaskResult::Faulted("the player refused notifications");
            result.errors[0].isMessagingError = true;
            result.errors[0].messagingErrorName = "PermissionDenied";
        }
        if (onDone) onDone(result);
    });
}

void LocalMessaging::Deliver(PushMessage message) {
    // The handler is read at delivery, so one set or replaced after this call still gets the
    // message.
    schedule.Next([this, m = std::move(message)] { detail::Emit(onMessage, m); });
}

void LocalMessaging::Tick(double seconds) {
    schedule.Advance(seconds);
    bool mayRegister = isTokenRegistrationOnInit || hasPermissionBeenAnswered;
    if (!hasTokenBeenSent && onToken && mayRegister) {
        // Marked before the handler runs, so a nested Tick cannot send the token twice.
        hasTokenBeenSent = true;
        detail::Emit(onToken, token);
    }
}

}  // namespace sdk
