/*
 * Connects routines to the runtime's clock and routine list. Each await_suspend stores a
 * RoutineWait in the promise, which says what the routine waits for and from which frame and fixed
 * step; control then returns to whoever resumed it. Nothing here resumes a routine. Frames come
 * from RoutineFramePool, and an exception that leaves a routine body is logged and goes no
 * further.
 */
#include "platform/core/Routine.h"

#include "platform/core/Log.h"
#include "platform/core/RoutineFramePool.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the active exception so that the handlers below can tell its type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an error: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown error");
    }
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Take(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFramePool::Give(frame, size);
}

namespace {
RoutineWait WaitFromNow(WaitKind kind) {
    const TimeState& clock = Runtime::Current().clock();
    RoutineWait wait;
    wait.kind = kind;
    wait.afterFrame = clock.frameCount;
    wait.afterFixed = clock.fixedStepCount;
    return wait;
}
}  // namespace

// With id 0 or a finished routine, the awaiting routine continues at once without suspending.
bool Coroutine::await_ready() const noexcept { return id == 0 || RuntimeAccess::Current().routines().Finished(id); }

void Coroutine::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait wait = WaitFromNow(WaitKind::OtherRoutine);
    wait.otherId = id;
    h.promise().wait = wait;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait wait = WaitFromNow(WaitKind::GameSeconds);
    // The deadline is fixed at suspension: at time 10, waiting 2.5 seconds sets until to 12.5.
    wait.until = Runtime::Current().clock().time + seconds;
    h.promise().wait = wait;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineWait wait = WaitFromNow(WaitKind::RealSeconds);
    wait.until = Runtime::Current().clock().realtime + seconds;
    h.promise().wait = wait;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitFromNow(WaitKind::NextFrame); }

void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitFromNow(WaitKind::FixedUpdate);
}

}  // namespace engine
