#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

// Answers of the game services wait here until the frame loop pumps them, so a
// caller never sees its answer inside its own request.
class AnswerQueue {
public:
    void Post(std::function<void()> answer);
    // Delivers the answers posted before this call, in the order posted. Answers
    // posted while delivering (a request made from a callback) wait for the next call.
    void Pump();
    std::size_t Pending() const { return answers_.size(); }

private:
    std::deque<std::function<void()>> answers_;
};

}  // namespace engine
