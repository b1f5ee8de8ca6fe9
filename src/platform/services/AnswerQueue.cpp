#include "platform/services/AnswerQueue.h"

#include <utility>

namespace engine {

void AnswerQueue::Post(std::function<void()> answer) {
    if (answer) answers_.push_back(std::move(answer));
}

void AnswerQueue::Pump() {
    // Pumped every frame, and most frames have nothing to deliver: even an empty deque allocates.
    if (answers_.empty()) return;
    std::deque<std::function<void()>> due;
    due.swap(answers_);
    for (auto& answer : due) answer();
}

}  // namespace engine
