#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace engine {

// The handlers of a UI element (a button's clicks, a slider's changes), run in the order
// they were added. Scenes bind handlers by method name, through the behaviour's registry.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    // Calls target's method registered under that name; a missing method or a destroyed
    // target is a warning when the event runs.
    int AddListener(Behaviour* target, std::string method)
        requires(sizeof...(Args) == 0)
    {
        Handle<Behaviour> handle(target);
        return AddListener([handle, method = std::move(method)]() {
            Behaviour* b = handle.get();
            if (b == nullptr) {
                Log::Warning("UI handler " + method + ": its behaviour is gone");
                return;
            }
            if (!b->CallMethod(method)) Log::Warning("UI handler: no method '" + method + "' on " + b->gameObject().name());
        });
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs every handler in order; handlers added or removed meanwhile count from the next run.
    void Invoke(Args... args) const {
        std::vector<Entry> running = listeners_;
        for (const Entry& e : running) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 0;
};

}  // namespace engine
