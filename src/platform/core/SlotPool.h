#pragma once

#include <deque>
#include <vector>

namespace engine {

// A slot of a pool kept in a deque (whose entries stay in place as it grows), reusing a freed
// slot before the pool grows. The caller fills it and later hands it back to freeSlots.
template <class T>
int TakeSlot(std::deque<T>& slots, std::vector<int>& freeSlots) {
    if (freeSlots.empty()) {
        slots.emplace_back();
        return static_cast<int>(slots.size()) - 1;
    }
    int slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

}  // namespace engine
