#pragma once
// How an asynchronous service call ended, with the failures of a faulted one.

#include <string>
#include <vector>

namespace sdk {

struct TaskResult {
    enum class State { Completed, Canceled, Faulted };
    struct Error {
        std::string message;
        // The messaging service's own error, named by messagingErrorName ("InvalidToken").
        bool isMessagingError = false;
        std::string messagingErrorName;
    };

    State state = State::Completed;
    std::vector<Error> errors;

    bool IsCompleted() const { return state == State::Completed; }
    bool IsCanceled() const { return state == State::Canceled; }
    bool IsFaulted() const { return state == State::Faulted; }

    static TaskResult Completed() { return {}; }
    static TaskResult Canceled() { return {.state = State::Canceled}; }
    static TaskResult Faulted(std::string message) {
        return {.state = State::Faulted, .errors = {{.message = std::move(message)}}};
    }
};

}  // namespace sdk
