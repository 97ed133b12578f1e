#pragma once
// One table of EventDispacher: event name to the handlers registered for it, in order.
//
// Each entry's list is immutable once published; a change builds a new list under the lock. A
// dispatch takes the current list and calls it, so handlers may add or remove listeners (even
// themselves) while being called: the change applies from the next dispatch on, and the list
// being called stays alive until the dispatch ends.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"

template <typename... Args>
class EventListenerTable {
public:
    using Handler = Callback<Args...>;
    using List = std::vector<Handler>;

    static EventListenerTable& Instance() {
        static EventListenerTable table;
        return table;
    }

    void Add(std::string_view eventType, const Handler& handler) {
        std::lock_guard lock(mutex);
        auto it = lists.find(eventType);
        auto list =
            it == lists.end() ? std::make_shared<List>() : std::make_shared<List>(*it->second);
        list->push_back(handler);
        lists.insert_or_assign(std::string(eventType), std::move(list));
    }

    void Remove(std::string_view eventType, const Handler& handler) {
        std::lock_guard lock(mutex);
        auto it = lists.find(eventType);
        if (it == lists.end()) return;
        const List& current = *it->second;
        for (size_t i = current.size(); i-- > 0;) {
            if (!(current[i] == handler)) continue;
            if (current.size() == 1) {
                lists.erase(it);
                return;
            }
            auto list = std::make_shared<List>(current);
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            it->second = std::move(list);
            return;
        }
    }

    template <typename... Values>
    void Dispatch(std::string_view eventType, Values&&... values) {
        std::shared_ptr<const List> list = Find(eventType);
        if (!list) return;
        for (const Handler& handler : *list)
            handler(values...);
    }

    bool Has(std::string_view eventType) { return Find(eventType) != nullptr; }

    void Clear() {
        std::lock_guard lock(mutex);
        lists.clear();
    }

private:
    std::shared_ptr<const List> Find(std::string_view eventType) {
        std::lock_guard lock(mutex);
        auto it = lists.find(eventType);
        return it == lists.end() ? nullptr : it->second;
    }

    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const List>, std::less<>> lists;
};
