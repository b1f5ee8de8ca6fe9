#include "platform/services/RequestWorker.h"

#include <utility>

namespace engine {

RequestWorker::~RequestWorker() {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void RequestWorker::Add(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> guard(mutex_);
        queue_.push_back(std::move(work));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    changed_.notify_all();
}

void RequestWorker::WaitUntilIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void RequestWorker::WaitUntilIdle(std::chrono::microseconds limit) {
    // The longest limit means none (added to the clock it would overflow).
    if (limit == std::chrono::microseconds::max()) return WaitUntilIdle();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return queue_.empty() && !busy_; });
}

void RequestWorker::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping still carries out what is queued: a write asked for at the end is not dropped.
        if (queue_.empty()) return;
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        work();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
