#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

// The enabled components of one kind that a subsystem steps each frame, in the order they
// were enabled. Entries are handles, so a destroyed component simply drops out.
template <class T>
class ComponentRegistry {
public:
    void Add(T* component) {
        if (!Contains(component)) entries_.emplace_back(component);
    }
    // Taken out at once: a pooled object switched off and on every shot, in a run that
    // never takes a snapshot (headless), would otherwise leave an empty entry each time.
    void Remove(const T* component) {
        std::erase_if(entries_, [&](const Handle<T>& e) { return e.get() == component; });
    }
    bool Contains(const T* component) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Handle<T>& e) { return e.get() == component; });
    }
    // The live entries now; safe to keep iterating while components enable or disable.
    // The list is reused by the next call, so the frame loop does not allocate for it.
    const std::vector<T*>& Snapshot() {
        std::erase_if(entries_, [](const Handle<T>& e) { return e.IsNull(); });
        snapshot_.clear();
        for (auto& e : entries_) snapshot_.push_back(e.get());
        return snapshot_;
    }
    void Clear() { entries_.clear(); }
    // Entries held, including destroyed components not yet dropped by a snapshot.
    std::size_t Held() const { return entries_.size(); }

private:
    std::vector<Handle<T>> entries_;
    std::vector<T*> snapshot_;
};

}  // namespace engine
