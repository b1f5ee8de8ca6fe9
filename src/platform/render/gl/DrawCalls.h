#pragma once

namespace engine {

// Draw calls made since the frame began, for the frame statistics and the benchmarks.
class DrawCalls {
public:
    static void Count() { ++count_; }
    // The count so far, which starts again from zero.
    static int Take() {
        const int n = count_;
        count_ = 0;
        return n;
    }

private:
    static inline int count_ = 0;
};

}  // namespace engine
