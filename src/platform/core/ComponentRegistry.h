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
    std::vector<T*> Snapshot() {
        std::erase_if(entries_, [](const Handle<T>& e) { return e.IsNull(); });
        std::vector<T*> out;
        out.reserve(entries_.size());
        for (auto& e : entries_) out.push_back(e.get());
        return out;
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<Handle<T>> entries_;
};

}  // namespace engine
