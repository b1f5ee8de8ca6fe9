#pragma once

#include <deque>
#include <vector>

namespace engine {

// A slot of a pool kept in a deque (whose entries stay in place as it grows), reusing a freed
// slot before the pool grows. The caller fills it and later hands it back to freeSlots, which
// has room for every slot the pool holds: handing one back in a warm frame never allocates.
template <class T>
int TakeSlot(std::deque<T>& slots, std::vector<int>& freeSlots) {
    if (freeSlots.empty()) {
        slots.emplace_back();
        if (freeSlots.capacity() < slots.size()) freeSlots.reserve(2 * slots.size());
        return static_cast<int>(slots.size()) - 1;
    }
    int slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

}  // namespace engine
