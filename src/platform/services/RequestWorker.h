#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// A thread of its own that carries out work one piece at a time, in the order
// given, so the frame never waits for the disk or for another process's lock.
// The thread starts with the first piece; going, it carries out what is queued.
class RequestWorker {
public:
    RequestWorker() = default;
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    void Add(std::function<void()> work);
    // Blocks until every piece added so far has been carried out, or at most `limit`.
    void WaitUntilIdle();
    void WaitUntilIdle(std::chrono::microseconds limit);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
