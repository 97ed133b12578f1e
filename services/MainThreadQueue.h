#pragma once
// The queues of work that outside notifications leave for a service's next frame step.

#include <deque>
#include <functional>

using MainThreadQueue = std::deque<std::function<void()>>;

// Runs and removes every queued action, oldest first, including those queued meanwhile.
inline void RunQueued(MainThreadQueue& queue) {
    while (!queue.empty()) {
        std::function<void()> action = std::move(queue.front());
        queue.pop_front();
        action();
    }
}
