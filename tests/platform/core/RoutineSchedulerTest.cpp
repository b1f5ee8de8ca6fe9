/*
 * Drives the routine scheduler directly, where other tests go through a component's own methods.
 * Routines are started for a Runner as owner, optionally under a name, then stopped or left to
 * end, and asked about by id.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/RuntimeAccess.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    Routine Forever() {
        while (true) {
            // Counted before the wait, so the first step already shows inside Start.
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine Once() {
        ++steps;
        co_return;
    }
    int steps = 0;
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    Runner* Make(const std::string& name) { return GameObject::Create(name)->AddComponent<Runner>(); }
    // The scheduler belongs to the runtime and is reached through RuntimeAccess.
    RoutineScheduler& scheduler() { return RuntimeAccess(runtime).routines(); }
    Runtime runtime;
};

TEST_F(RoutineSchedulerTest, TheFirstStepRunsInsideStartAndARoutineThatEndsIsFinished) {
    Runner* r = Make("r");
    Coroutine once = scheduler().Start(*r, r->Once(), "");
    EXPECT_EQ(r->steps, 1);
    EXPECT_TRUE(scheduler().Finished(once.id));
    Coroutine forever = scheduler().Start(*r, r->Forever(), "");
    EXPECT_FALSE(scheduler().Finished(forever.id));
}

TEST_F(RoutineSchedulerTest, StoppingByNameTouchesOnlyThatOwnersRoutinesOfThatName) {
    Runner* x = Make("x");
    Runner* y = Make("y");
    Coroutine xa = scheduler().Start(*x, x->Forever(), "Walk");
    Coroutine xb = scheduler().Start(*x, x->Forever(), "Look");
    Coroutine ya = scheduler().Start(*y, y->Forever(), "Walk");
    const std::string walk = "Walk";
    // Owner and name must both match: x's Look and y's Walk go on. A null name, as below, stops
    // all of that owner's routines.
    scheduler().StopAll(*x, &walk);
    EXPECT_TRUE(scheduler().Finished(xa.id));
    EXPECT_FALSE(scheduler().Finished(xb.id));
    EXPECT_FALSE(scheduler().Finished(ya.id));
    scheduler().StopAll(*x, nullptr);
    EXPECT_TRUE(scheduler().Finished(xb.id));
    EXPECT_FALSE(scheduler().Finished(ya.id));
}

TEST_F(RoutineSchedulerTest, EndedRoutinesAreFreedAtTheEndOfTheFrame) {
    Runner* x = Make("x");
    scheduler().Start(*x, x->Forever(), "");
    Coroutine stopped = scheduler().Start(*x, x->Forever(), "");
    scheduler().Stop(stopped.id);
    // A stopped routine still counts as running until the frame ends, though Finished may already
    // report it as done.
    EXPECT_EQ(scheduler().runningCount(), 2);
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_EQ(scheduler().runningCount(), 1);
    EXPECT_TRUE(scheduler().Finished(stopped.id));
}

TEST_F(RoutineSchedulerTest, ADestroyedOwnerLeavesTheIndexAndANewObjectStartsWithNone) {
    Runner* x = Make("x");
    Coroutine c = scheduler().Start(*x, x->Forever(), "Walk");
    Object::Destroy(&x->gameObject());
    runtime.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(scheduler().Finished(c.id));
    // If the old owner's entries stayed in the index, a new object at the same address would
    // inherit them.
    Runner* fresh = Make("fresh");  // may take the freed memory
    Coroutine mine = scheduler().Start(*fresh, fresh->Forever(), "Walk");
    const std::string walk = "Walk";
    scheduler().StopAll(*fresh, &walk);
    EXPECT_TRUE(scheduler().Finished(mine.id));
    // One step, from Start itself: the routine was stopped before a frame could resume it.
    EXPECT_EQ(fresh->steps, 1);
}

}  // namespace
