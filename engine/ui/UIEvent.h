#pragma once
// The listeners of one UI event (a button's click, a toggle's new value). A listener may add or
// remove listeners, itself included, while the event runs: one removed is not called any more,
// one added runs from the next invocation on.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that removes it.
    int AddListener(Listener listener) {
        int id = nextId++;
        listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners;
        for (const Entry& e : snapshot)
            if (IsListed(e.id)) (*e.call)(args...);
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> call;
    };
    bool IsListed(int id) const {
        return std::any_of(listeners.begin(), listeners.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    std::vector<Entry> listeners;
    int nextId = 1;
};

}  // namespace engine
