#pragma once

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class Behaviour;
struct BoundMethod;

// Delayed calls (Invoke, InvokeRepeating) in the order they were requested, indexed by their
// target, so cancelling or asking about one object costs what that object has pending.
class CallScheduler {
public:
    void Add(Behaviour& target, const BoundMethod& method, double due, float rate, bool repeating);
    // Every pending call of the target, or only those of one method.
    void Cancel(const Behaviour& target, const std::string* method);
    bool Has(const Behaviour& target, const std::string* method) const;
    // Runs the calls due at `now`, in the order requested; calls added meanwhile wait a frame.
    void RunDue(double now);
    // The target is destroyed: its calls go.
    void Forget(const Behaviour& target);
    void Clear();
    int pendingCount() const { return liveCount_; }

private:
    struct Call {
        Handle<Behaviour> target;
        const Behaviour* key = nullptr;
        const BoundMethod* method = nullptr;
        double due = 0.0;
        float rate = 0.0f;
        bool repeating = false;
        bool live = false;
    };

    bool Matches(const Call& call, const std::string* method) const;
    void Kill(Call& call);
    // Frees the slots of ended calls and drops them from the order and the index.
    void Compact();

    std::deque<Call> slots_;  // stable while a running call adds more
    std::vector<int> freeSlots_;
    std::vector<int> order_;  // live and ended slots, in request order
    std::unordered_map<const Behaviour*, std::vector<int>> byTarget_;
    double earliestDue_ = std::numeric_limits<double>::infinity();
    int liveCount_ = 0;
    int endedCount_ = 0;
};

}  // namespace engine
