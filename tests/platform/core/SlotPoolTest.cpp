#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "platform/core/SlotPool.h"

using namespace engine;

namespace {

// The free list's storage moves only when it has to grow: handing back every slot taken so far
// must find room already there, at any pool size.
TEST(SlotPoolTest, HandingBackEverySlotFindsRoomInTheFreeList) {
    std::deque<int> slots;
    std::vector<int> freeSlots;
    for (int size = 1; size <= 40; ++size) {
        std::vector<int> taken;
        for (int i = 0; i < size; ++i) taken.push_back(TakeSlot(slots, freeSlots));
        const int* storage = freeSlots.data();
        const std::size_t room = freeSlots.capacity();
        for (int slot : taken) freeSlots.push_back(slot);
        EXPECT_EQ(freeSlots.data(), storage) << "after taking " << size << " slots";
        EXPECT_EQ(freeSlots.capacity(), room) << "after taking " << size << " slots";
    }
}

TEST(SlotPoolTest, AFreedSlotIsTakenBeforeThePoolGrows) {
    std::deque<int> slots;
    std::vector<int> freeSlots;
    const int a = TakeSlot(slots, freeSlots);
    const int b = TakeSlot(slots, freeSlots);
    freeSlots.push_back(a);
    EXPECT_EQ(TakeSlot(slots, freeSlots), a);
    EXPECT_EQ(slots.size(), 2u);
    EXPECT_NE(TakeSlot(slots, freeSlots), b);
    EXPECT_EQ(slots.size(), 3u);
}

}  // namespace
