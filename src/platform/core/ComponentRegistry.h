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
    void Remove(const T* component) {
        for (auto& e : entries_)
            if (e.get() == component) e.Reset();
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

private:
    std::vector<Handle<T>> entries_;
    std::vector<T*> snapshot_;
};

}  // namespace engine
