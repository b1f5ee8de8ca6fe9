#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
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
        entries_.push_back({++nextId_, ++changes_, 0, std::make_unique<Listener>(std::move(listener))});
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
        for (Entry& e : entries_)
            if (e.id == id && e.removed == 0) e.removed = ++changes_;
        DropRemoved();
    }
    void RemoveAllListeners() {
        for (Entry& e : entries_)
            if (e.removed == 0) e.removed = ++changes_;
        DropRemoved();
    }
    int listenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed == 0; }));
    }

    // Runs every handler in order; handlers added or removed meanwhile count from the next run
    // (a run started by a handler is a next run). Nothing is copied: each entry carries when
    // it was added and removed, and removed entries stay until no run is under way.
    void Invoke(Args... args) const {
        const std::uint64_t start = changes_;
        Running running(*this);
        // By index: a handler may add entries, which moves the list (not the handlers).
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            const Entry& e = entries_[i];
            if (e.added > start) break;  // added during this run, as is all after it
            if (e.removed != 0 && e.removed <= start) continue;
            const Listener& listener = *e.listener;
            listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::uint64_t added;    // the change count it was added at
        std::uint64_t removed;  // and removed at; 0 while it listens
        std::unique_ptr<Listener> listener;
    };
    // Marks a run under way, and clears out removed entries when the last one ends.
    class Running {
    public:
        explicit Running(const Event& event) : event_(event) { ++event_.runs_; }
        ~Running() {
            if (--event_.runs_ == 0) event_.DropRemoved();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        const Event& event_;
    };

    void DropRemoved() const {
        if (runs_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed != 0; });
    }

    mutable std::vector<Entry> entries_;
    mutable int runs_ = 0;
    std::uint64_t changes_ = 0;
    int nextId_ = 0;
};

}  // namespace engine
