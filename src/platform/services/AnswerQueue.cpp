#include "platform/services/AnswerQueue.h"

#include <utility>

namespace engine {

void AnswerQueue::Post(std::function<void()> answer) {
    if (!answer) return;
    std::lock_guard<std::mutex> guard(mutex_);
    answers_.push_back(std::move(answer));
}

void AnswerQueue::Pump() {
    // Pumped every frame, and most frames have nothing to deliver: an empty vector owns nothing.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (answers_.empty()) return;
        due.swap(answers_);
        answers_.swap(spare_);
    }
    for (auto& answer : due) answer();
    due.clear();
    std::lock_guard<std::mutex> guard(mutex_);
    if (due.capacity() > spare_.capacity()) spare_.swap(due);
}

std::size_t AnswerQueue::Pending() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return answers_.size();
}

}  // namespace engine
