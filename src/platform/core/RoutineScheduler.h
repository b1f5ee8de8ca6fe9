#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace engine {

class Behaviour;
struct TimeState;

// Running routines in the order they were started, indexed by id and by owner, so stopping
// or asking about one object's routines costs what that object runs.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once, inside the call.
    Coroutine Start(Behaviour& owner, Routine routine, const std::string& name);
    void Stop(int id);
    // Every routine of the owner, or only those started under that name.
    void StopAll(const Behaviour& owner, const std::string* name);
    bool Finished(int id) const;
    // Resumes the routines whose wait is over: in the fixed phase those waiting for the
    // physics step, else all the others.
    void Run(const TimeState& clock, bool fixedPhase);
    // The owner is destroyed: its routines are stopped and it leaves the index.
    void Forget(const Behaviour& owner);
    // Ends every routine at once, without resuming any.
    void Clear();
    int runningCount() const { return static_cast<int>(slotOfId_.size()); }

private:
    struct Record {
        int id = 0;
        Routine::Handle handle;
        Handle<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        std::string name;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };

    void Resume(Record& record);
    void Finish(Record& record);
    void RequestStop(Record& record);
    bool Ready(const Record& record, const TimeState& clock, bool fixedPhase) const;
    // Frees the records of routines that ended.
    void Compact();
    // The slot of a routine still on the books; -1 when there is none.
    int SlotOf(int id) const;

    std::deque<Record> slots_;  // stable while a resumed routine starts more
    std::vector<int> freeSlots_;
    std::vector<int> order_;
    // (id, slot) in the order of the ids, which only grow: found by halving, and kept without a
    // node per routine, so starting one allocates nothing once the lists have grown.
    std::vector<std::pair<int, int>> slotOfId_;
    std::unordered_map<const Behaviour*, std::vector<int>> byOwner_;
    int nextId_ = 0;
    bool anyFinished_ = false;
};

}  // namespace engine
