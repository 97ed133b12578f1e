/*
 * Queues the completions of subscriptions and permission requests separately, and each Finish
 * method answers its whole queue with one result.
 */
#include "sdk/FakeMessaging.h"

#include <utility>

#include "sdk/detail/Emit.h"

namespace sdk {

void FakeMessaging::Subscribe(std::string_view topic, TaskCompletion onDone) {
    topics.emplace_back(topic);
    subscribeDone.push_back(std::move(onDone));
}

void FakeMessaging::RequestPermission(TaskCompletion onDone) {
    ++permissionRequests;
    permissionDone.push_back(std::move(onDone));
}

void FakeMessaging::FinishSubscribe(const TaskResult& result) {
    // The queue is emptied before the callbacks run, so one that subscribes again joins the next
    // round and does not disturb this loop.
    for (auto& done : std::exchange(subscribeDone, {}))
        if (done) done(result);
}

void FakeMessaging::FinishPermission(const TaskResult& result) {
    for (auto& done : std::exchange(permissionDone, {}))
        if (done) done(result);
}

void FakeMessaging::SendMessage(const PushMessage& message) {
    detail::Emit(onMessage, message);
}

void FakeMessaging::SendToken(const std::string& token) {
    detail::Emit(onToken, token);
}

}  // namespace sdk
