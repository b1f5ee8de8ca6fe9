#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace engine {

// A typed event: handlers run in the order they were added (a button's clicks, a slider's
// changes). Handlers bound by name go through the target's class table, checked when bound.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    // Calls target's method of that name. A name its class does not offer is an error now,
    // naming the class and the name, and binds nothing (0); a destroyed target is a warning
    // when the event runs.
    int AddListener(Behaviour* target, const std::string& method)
        requires(sizeof...(Args) == 0)
    {
        if (target == nullptr) {
            Log::Error("Event binding of '" + method + "': no target");
            return 0;
        }
        const BoundMethod* bound = target->FindMethod(method);
        if (bound == nullptr) {
            Log::Error("Event binding: " + target->className() + " has no method '" + method + "' (on " +
                       target->gameObject().name() + ")");
            return 0;
        }
        Handle<Behaviour> handle(target);
        std::string name = method;
        return AddListener([handle, bound, name]() {
            if (Behaviour* b = handle.get()) bound->call(*b);
            else Log::Warning("Event handler " + name + ": its behaviour is gone");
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
