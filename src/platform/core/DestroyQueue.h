#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace engine {


// Objects and components waiting for their end-of-frame destruction, now or at a game time.
class DestroyQueue {
public:
    // Destroyed at the end of this frame (the caller has marked it).
    void Add(Object& target) { now_.emplace_back(&target); }
    // Marked and destroyed at the end of the first frame whose game time reaches `due`.
    void AddTimed(Object& target, double due) { timed_.push_back({Handle<Object>(&target), due}); }

    // Moves the timed entries due at `now` into this frame's queue, after mark(target) takes
    // them; then destroy(target) for each, including what those destructions queue meanwhile.
    template <class Mark, class Destroy>
    void Process(double now, Mark mark, Destroy destroy);

    // Drops everything queued, without destroying it.
    void Clear() {
        now_.clear();
        timed_.clear();
    }
    bool empty() const { return now_.empty() && timed_.empty(); }

private:
    struct Timed {
        Handle<Object> target;
        double due = 0.0;
    };
    std::vector<Handle<Object>> now_;
    std::vector<Handle<Object>> batch_;
    std::vector<Timed> timed_;
};

template <class Mark, class Destroy>
void DestroyQueue::Process(double now, Mark mark, Destroy destroy) {
    for (Timed& timed : timed_) {
        if (Object* target = timed.target.get(); target != nullptr && now >= timed.due) {
            if (mark(*target)) now_.emplace_back(target);
            timed.target.Reset();
        }
    }
    std::erase_if(timed_, [](const Timed& t) { return t.target.IsNull(); });
    // A destruction's callbacks may destroy more; those go in the same frame.
    while (!now_.empty()) {
        batch_.swap(now_);
        for (Handle<Object>& handle : batch_)
            if (Object* target = handle.get()) destroy(*target);
        batch_.clear();
    }
}

}  // namespace engine
