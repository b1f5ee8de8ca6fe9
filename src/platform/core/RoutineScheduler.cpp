/*
 * Drives coroutines from the frame loop: Start runs a routine to its first suspension, and Run
 * resumes those whose stored wait is over. Records sit in reused slots, and the lists by start
 * order, id and owner refer to them by slot number. Ending a routine destroys its coroutine frame
 * and marks the record, but leaves its place in the start order, so Run can go on walking. Compact
 * drops such entries and frees the slots after a non-fixed pass.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Clock.h"
#include "platform/core/SlotPool.h"

namespace engine {

// A coroutine handle does not free its frame by itself, so the records still held must be cleared
// here.
RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    for (Record& r : slots_)
        if (r.handle) r.handle.destroy();
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
    slotOfId_.clear();
    byOwner_.clear();
    anyFinished_ = false;
}

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine routine, const std::string& name) {
    if (!routine.valid()) return {};
    int slot = TakeSlot(slots_, freeSlots_);
    Record& record = slots_[static_cast<std::size_t>(slot)];
    record.id = ++nextId_;
    // Take empties the routine, so from here on the record alone is responsible for destroying the
    // coroutine frame.
    record.handle = routine.Take();
    record.owner = Handle<Behaviour>(&owner);
    record.ownerKey = &owner;
    record.name.assign(name);  // into the buffer a routine of this slot had before
    // All three lists are filled before the first step runs, so the routine can already be found
    // and stopped from inside that step.
    order_.push_back(slot);
    slotOfId_.emplace_back(record.id, slot);
    byOwner_[&owner].push_back(slot);
    int id = record.id;
    Resume(record);
    return Coroutine{id};
}

// While running is set, a stop is only noted, because a coroutine may be destroyed only when it is
// suspended. Finish therefore comes after control has returned here.
void RoutineScheduler::Resume(Record& record) {
    record.running = true;
    record.handle.resume();
    record.running = false;
    if (record.stopRequested || record.handle.done()) Finish(record);
}

void RoutineScheduler::Finish(Record& record) {
    if (record.handle) record.handle.destroy();
    record.handle = {};
    record.finished = true;
    anyFinished_ = true;
}

void RoutineScheduler::RequestStop(Record& record) {
    if (record.finished) return;
    // A routine that stops itself ends at its next suspension.
    if (record.running) record.stopRequested = true;
    else Finish(record);
}

// Finds the first id that is not smaller, then checks that it matches: with ids 3, 5 and 8 on the
// books, a search for 6 lands on 8 and gives -1.
int RoutineScheduler::SlotOf(int id) const {
    auto it = std::lower_bound(slotOfId_.begin(), slotOfId_.end(), id,
                               [](const std::pair<int, int>& entry, int wanted) { return entry.first < wanted; });
    return it != slotOfId_.end() && it->first == id ? it->second : -1;
}

void RoutineScheduler::Stop(int id) {
    if (int slot = SlotOf(id); slot >= 0) RequestStop(slots_[static_cast<std::size_t>(slot)]);
}

void RoutineScheduler::StopAll(const Behaviour& owner, const std::string* name) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    for (int slot : it->second) {
        Record& record = slots_[static_cast<std::size_t>(slot)];
        if (name == nullptr || record.name == *name) RequestStop(record);
    }
}

void RoutineScheduler::Forget(const Behaviour& owner) {
    auto it = byOwner_.find(&owner);
    if (it == byOwner_.end()) return;
    // The records stay until Compact, and a new behaviour may meanwhile get the same address.
    // Clearing the key keeps Compact away from that one's list.
    for (int slot : it->second) {
        Record& record = slots_[static_cast<std::size_t>(slot)];
        RequestStop(record);
        record.ownerKey = nullptr;  // its index entry is gone with it
    }
    byOwner_.erase(it);
}

// An id no longer on the books counts as finished, since Compact drops ended routines. So does 0,
// as ids start at 1.
bool RoutineScheduler::Finished(int id) const {
    const int slot = SlotOf(id);
    return slot < 0 || slots_[static_cast<std::size_t>(slot)].finished;
}

bool RoutineScheduler::Ready(const Record& record, const TimeState& clock, bool fixedPhase) const {
    const RoutineWait& wait = record.handle.promise().wait;
    if (fixedPhase) return wait.kind == WaitKind::FixedUpdate && clock.fixedStepCount > wait.afterFixed;
    // With afterFrame 10 nothing is ready before frame 11, even if its time has already come.
    bool laterFrame = clock.frameCount > wait.afterFrame;
    switch (wait.kind) {
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::GameSeconds: return laterFrame && clock.time >= wait.until;
        case WaitKind::RealSeconds: return laterFrame && clock.realtime >= wait.until;
        case WaitKind::OtherRoutine: return laterFrame && Finished(wait.otherId);
        case WaitKind::None: return laterFrame;
        case WaitKind::FixedUpdate: return false;
    }
    return false;
}

void RoutineScheduler::Run(const TimeState& clock, bool fixedPhase) {
    // The count is taken first, so routines started during this pass, which had their first step
    // in Start, are not looked at until the next one.
    for (std::size_t i = 0, n = order_.size(); i < n; ++i) {
        Record& record = slots_[static_cast<std::size_t>(order_[i])];
        if (record.finished || record.running) continue;
        if (record.owner.IsNull()) {
            Finish(record);
            continue;
        }
        if (Ready(record, clock, fixedPhase)) Resume(record);
    }
    if (!fixedPhase && anyFinished_) Compact();
}

void RoutineScheduler::Compact() {
    anyFinished_ = false;
    std::erase_if(order_, [this](int slot) {
        Record& record = slots_[static_cast<std::size_t>(slot)];
        if (!record.finished || record.running) {
            if (record.finished) anyFinished_ = true;  // ends once it returns
            return false;
        }
        if (record.ownerKey != nullptr) {
            // An emptied list stays in the map until Forget or Clear, so the owner's next routine
            // can reuse its memory.
            auto it = byOwner_.find(record.ownerKey);
            if (it != byOwner_.end()) std::erase(it->second, slot);
        }
        // Back to a fresh record, keeping the name's buffer for the next routine of this slot.
        std::string name = std::move(record.name);
        record = Record{};
        record.name = std::move(name);
        record.name.clear();
        freeSlots_.push_back(slot);
        return true;
    });
    // A freed record's id is 0, so its entry no longer matches.
    std::erase_if(slotOfId_, [this](const std::pair<int, int>& entry) {
        return slots_[static_cast<std::size_t>(entry.second)].id != entry.first;
    });
}

}  // namespace engine
