/*
 * Recycles the memory of coroutine frames through one free list per size class, shared by the
 * whole process under a mutex. Give must get the size that Take got, since the size alone picks
 * the list.
 */
#include "platform/core/RoutineFramePool.h"

#include <new>

namespace engine {

RoutineFramePool& RoutineFramePool::Instance() {
    // Never destroyed: a routine may end during the process's own teardown.
    static RoutineFramePool* pool = new RoutineFramePool();
    return *pool;
}

void* RoutineFramePool::Take(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    RoutineFramePool& pool = Instance();
    const std::size_t sizeClass = ClassOf(size);
    {
        std::lock_guard<std::mutex> lock(pool.mutex_);
        std::vector<void*>& free = pool.free_[sizeClass];
        if (!free.empty()) {
            void* frame = free.back();
            free.pop_back();
            return frame;
        }
    }
    // Allocates the whole class, so the block fits any size of it later: 100 bytes is class 2 and
    // gets 128.
    return ::operator new(sizeClass * kGrain);
}

void RoutineFramePool::Give(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    if (size > kLargest) {
        ::operator delete(frame);
        return;
    }
    RoutineFramePool& pool = Instance();
    std::lock_guard<std::mutex> lock(pool.mutex_);
    try {
        pool.free_[ClassOf(size)].push_back(frame);
    } catch (...) {
        ::operator delete(frame);
    }
}

}  // namespace engine
