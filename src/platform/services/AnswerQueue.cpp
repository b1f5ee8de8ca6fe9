#include "platform/services/AnswerQueue.h"

#include <utility>

namespace engine {

void AnswerQueue::Post(std::function<void()> answer) {
    if (!answer) return;
    std::lock_guard<std::mutex> guard(mutex_);
    answers_.push_back(std::move(answer));
}

void AnswerQueue::Pump() {
    std::unique_lock<std::mutex> guard(mutex_);
    // Pumped every frame, and most frames have nothing to deliver: even an empty deque allocates,
    // so the one that takes the answers is made only when there are some.
    if (answers_.empty()) return;
    std::deque<std::function<void()>> due;
    due.swap(answers_);
    guard.unlock();
    for (auto& answer : due) answer();
}

std::size_t AnswerQueue::Pending() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return answers_.size();
}

}  // namespace engine
