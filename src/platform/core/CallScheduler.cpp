/*
 * Keeps delayed calls in reusable slots and runs the due ones in request order. Each slot is
 * listed twice, in the overall order and under its target. Ending a call only clears its live
 * flag, because a cancel may come from inside a running call while RunDue walks the order; Compact
 * frees the ended slots after that walk. The earliest due time lets a frame with nothing due skip
 * the walk.
 */
#include "platform/core/CallScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/MethodTable.h"
#include "platform/core/SlotPool.h"

namespace engine {

void CallScheduler::Add(Behaviour& target, const BoundMethod& method, double due, float rate, bool repeating) {
    int slot = TakeSlot(slots_, freeSlots_);
    slots_[static_cast<std::size_t>(slot)] = {Handle<Behaviour>(&target), &target, &method, due, rate, repeating, true};
    order_.push_back(slot);
    byTarget_[&target].push_back(slot);
    earliestDue_ = std::min(earliestDue_, due);
    ++liveCount_;
}

bool CallScheduler::Matches(const Call& call, const std::string* method) const {
    return call.live && (method == nullptr || call.method->name == *method);
}

// Callers check live first; a second Kill of the same call would count it twice and put
// pendingCount wrong.
void CallScheduler::Kill(Call& call) {
    call.live = false;
    --liveCount_;
    ++endedCount_;
}

void CallScheduler::Cancel(const Behaviour& target, const std::string* method) {
    auto it = byTarget_.find(&target);
    if (it == byTarget_.end()) return;
    for (int slot : it->second) {
        Call& call = slots_[static_cast<std::size_t>(slot)];
        if (Matches(call, method)) Kill(call);
    }
}

bool CallScheduler::Has(const Behaviour& target, const std::string* method) const {
    auto it = byTarget_.find(&target);
    if (it == byTarget_.end()) return false;
    for (int slot : it->second) {
        const Call& call = slots_[static_cast<std::size_t>(slot)];
        // A live call can still point at a destroyed target until RunDue or Forget ends it, so the
        // handle is checked too.
        if (Matches(call, method) && !call.target.IsNull()) return true;
    }
    return false;
}

void CallScheduler::Forget(const Behaviour& target) {
    auto it = byTarget_.find(&target);
    if (it == byTarget_.end()) return;
    for (int slot : it->second) {
        Call& call = slots_[static_cast<std::size_t>(slot)];
        if (call.live) Kill(call);
        call.key = nullptr;  // its index entry is gone with it
    }
    byTarget_.erase(it);
}

void CallScheduler::RunDue(double now) {
    // earliestDue_ is a lower bound: cancelling does not raise it, which costs at most one walk
    // that finds nothing due.
    if (now >= earliestDue_) {
        // Rebuilt by this pass; calls added meanwhile lower it themselves.
        earliestDue_ = std::numeric_limits<double>::infinity();
        // The count is fixed before the walk, so calls added by a running method wait for the next
        // pass even when already due.
        for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
            // A reference into the deque stays valid while the method adds calls.
            Call& call = slots_[static_cast<std::size_t>(order_[i])];
            if (!call.live) continue;
            if (now < call.due) {
                earliestDue_ = std::min(earliestDue_, call.due);
                continue;
            }
            Behaviour* target = call.target.get();
            if (target == nullptr) {
                Kill(call);
                continue;
            }
            if (call.repeating) {
                // Moves on from the due time, not from now, so the rhythm does not drift. Each
                // pass runs a call at most once: due 1.0 at rate 0.5 and now 2.2 runs once and
                // becomes due at 1.5, then catches up over later passes.
                call.due += call.rate;
                earliestDue_ = std::min(earliestDue_, call.due);
            } else {
                // Ended before it runs, so inside the method IsInvoking no longer counts this call
                // and a new Invoke of the same name is separate.
                Kill(call);
            }
            call.method->call(*target);
        }
    }
    // Outside the due check, so slots of cancelled calls are freed even in a frame where nothing
    // is due.
    if (endedCount_ > 0) Compact();
}

void CallScheduler::Compact() {
    std::erase_if(order_, [this](int slot) {
        Call& call = slots_[static_cast<std::size_t>(slot)];
        if (call.live) return false;
        // A null key means Forget already removed the whole index entry.
        if (call.key != nullptr) {
            auto it = byTarget_.find(call.key);
            if (it != byTarget_.end()) std::erase(it->second, slot);
        }
        call = Call{};
        freeSlots_.push_back(slot);
        return true;
    });
    endedCount_ = 0;
}

void CallScheduler::Clear() {
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
    byTarget_.clear();
    earliestDue_ = std::numeric_limits<double>::infinity();
    liveCount_ = 0;
    endedCount_ = 0;
}

}  // namespace engine
