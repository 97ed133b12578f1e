#pragma once
// Delayed actions on a service's own clock, run by Advance in the order they fall due (equal
// times in the order they were added). An action added while Advance runs waits for the next
// Advance even when it is already due, so a completion never runs inside the call that asked.

#include <cstdint>
#include <functional>
#include <vector>

namespace sdk::detail {

class Schedule {
public:
    void After(double seconds, std::function<void()> action);
    void Next(std::function<void()> action) { After(0.0, std::move(action)); }
    void Advance(double seconds);
    void Clear() { items.clear(); }
    bool IsEmpty() const { return items.empty(); }
    // Seconds advanced so far.
    double Now() const { return now; }

private:
    struct Item {
        double due = 0.0;
        uint64_t order = 0;
        std::function<void()> action;
    };
    std::vector<Item> items;
    double now = 0.0;
    uint64_t nextOrder = 0;
};

}  // namespace sdk::detail
