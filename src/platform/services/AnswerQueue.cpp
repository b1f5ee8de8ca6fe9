#include "platform/services/AnswerQueue.h"

#include <utility>

namespace engine {

void AnswerQueue::Post(std::function<void()> answer) {
    if (answer) answers_.push_back(std::move(answer));
}

void AnswerQueue::Pump() {
    std::deque<std::function<void()>> due;
    due.swap(answers_);
    for (auto& answer : due) answer();
}

}  // namespace engine
