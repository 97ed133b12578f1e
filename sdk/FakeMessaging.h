/*
 * Holds two kinds of callbacks for the game. The message and token handlers stay set and can be
 * called many times, while a Subscribe or RequestPermission completion is used once, by the next
 * matching Finish call. What the game asked for stays on record after it is answered.
 */
#pragma once
// Messaging for tests of the game: records subscriptions and requests, and answers them, sends
// messages and tokens only when the test says so.

#include <string>
#include <vector>

#include "sdk/IMessaging.h"

namespace sdk {

class FakeMessaging final : public IMessaging {
public:
    void SetMessageReceived(std::function<void(const PushMessage&)> handler) override {
        // Replaces the earlier handler; an empty function makes HasMessageListener false.
        onMessage = std::move(handler);
    }
    void SetTokenReceived(std::function<void(const std::string&)> handler) override {
        onToken = std::move(handler);
    }
    void Subscribe(std::string_view topic, TaskCompletion onDone) override;
    void SetTokenRegistrationOnInitEnabled(bool isEnabled) override {
        tokenRegistrationStates.push_back(isEnabled);
    }
    void RequestPermission(TaskCompletion onDone) override;

    // Answers all subscriptions still waiting, whatever their topic; with none waiting it does
    // nothing.
    void FinishSubscribe(const TaskResult& result = TaskResult::Completed());
    void FinishPermission(const TaskResult& result = TaskResult::Completed());
    void SendMessage(const PushMessage& message);
    void SendToken(const std::string& token);

    bool HasMessageListener() const { return static_cast<bool>(onMessage); }
    bool HasTokenListener() const { return static_cast<bool>(onToken); }
    const std::vector<std::string>& SubscribedTopics() const { return topics; }
    const std::vector<bool>& TokenRegistrationStates() const { return tokenRegistrationStates; }
    int PermissionRequests() const { return permissionRequests; }

private:
    std::function<void(const PushMessage&)> onMessage;
    std::function<void(const std::string&)> onToken;
    std::vector<TaskCompletion> subscribeDone;
    std::vector<TaskCompletion> permissionDone;
    // Filled at the call, not at its answer, so a topic whose subscription fails is listed too.
    std::vector<std::string> topics;
    std::vector<bool> tokenRegistrationStates;
    int permissionRequests = 0;
};

}  // namespace sdk
