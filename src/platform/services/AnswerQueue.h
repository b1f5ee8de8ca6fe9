#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Answers of the game services wait here until the frame loop pumps them, so a
// caller never sees its answer inside its own request. Answers may be posted from
// any thread; they are delivered on the thread that pumps (the main thread).
class AnswerQueue {
public:
    void Post(std::function<void()> answer);
    // Delivers the answers posted before this call, in the order posted. Answers
    // posted while delivering (a request made from a callback) wait for the next call.
    void Pump();
    std::size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> answers_;
    // The storage of the last delivered batch, handed back to answers_ at the next pump, so
    // pumping allocates nothing once the queue has grown to its usual size.
    std::vector<std::function<void()>> spare_;
};

}  // namespace engine
