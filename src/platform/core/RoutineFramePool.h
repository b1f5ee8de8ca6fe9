#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

// Keeps the memory of ended routine frames by size, to hand it to the next routine of that
// size: a fight that fires starts routines every few frames, and a warm frame allocates nothing.
// Frames above the largest size go to the heap as usual. The memory stays for the process.
class RoutineFramePool {
public:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kLargest = 4096;

    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;

private:
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
    static RoutineFramePool& Instance();

    std::mutex mutex_;
    std::array<std::vector<void*>, kLargest / kGrain + 1> free_;
};

}  // namespace engine
