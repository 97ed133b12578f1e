/*
 * Holds actions unsorted and moves the due ones out before running them, so an action can call
 * After without disturbing the loop.
 */
#include "sdk/detail/Schedule.h"

#include <algorithm>

namespace sdk::detail {

void Schedule::After(double seconds, std::function<void()> action) {
    items.push_back({now + std::max(0.0, seconds), nextOrder++, std::move(action)});
}

void Schedule::Advance(double seconds) {
    now += std::max(0.0, seconds);
    uint64_t addedBefore = nextOrder;
    std::vector<Item> due;
    auto isDue = [&](const Item& item) { return item.due <= now && item.order < addedBefore; };
    for (Item& item : items)
        if (isDue(item)) due.push_back(std::move(item));
    // Moving an item out leaves its due time and order intact, so isDue still matches it here.
    std::erase_if(items, [&](const Item& item) { return !item.action || isDue(item); });
    std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Item& item : due)
        item.action();
}

}  // namespace sdk::detail
