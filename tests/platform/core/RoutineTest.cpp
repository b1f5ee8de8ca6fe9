/*
 * Checks coroutines as components use them: when they first run, how waits count game or real
 * time, and what ends them. Walker holds the routines and notes their progress in its members.
 * Tests start one, step frames of 0.1 seconds by default, and read the members afterwards. A
 * routine's first step runs inside StartCoroutine, so the counts begin at one.
 */
#include <gtest/gtest.h>

#include "Trace.h"

using namespace engine;

namespace {

class Walker : public Behaviour {
public:
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Walker>({{"Count", &Walker::Count}});
        return table;
    }
    Routine Count() {
        steps.push_back(Time::time());
        while (true) {
            co_await WaitForSeconds{0.5f};
            steps.push_back(Time::time());
        }
    }
    Routine EveryFrame() {
        while (true) {
            ++frames;
            co_await NextFrame{};
        }
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime{1.0f};
        realDone = true;
    }
    Routine Outer() {
        // Starts Inner as a routine of its own and waits for it to end.
        co_await StartCoroutine(Inner());
        outerDone = true;
    }
    Routine Inner() {
        co_await WaitForSeconds{0.1f};
        innerDone = true;
    }
    // Counts frames outside the walker and notes there when its own state is freed.
    Routine CountsUntilFreed(int* frames, bool* freed) {
        // Lives in the coroutine's own state, so its destructor runs when that state is freed,
        // even if the routine never reaches its end.
        struct NoteWhenFreed {
            bool* freed;
            ~NoteWhenFreed() { *freed = true; }
        } note{freed};
        while (true) {
            ++*frames;
            co_await NextFrame{};
        }
    }
    Routine DeactivatesItself() {
        co_await NextFrame{};
        gameObject().SetActive(false);
        // Still runs: deactivation stops the routine from being resumed, but does not cut short
        // the step in progress. The next co_await is where it stays.
        afterSelfDeactivate = true;
        co_await NextFrame{};
        resumedAfterStop = true;
    }
    std::vector<float> steps;
    int frames = 0;
    bool realDone = false;
    bool innerDone = false;
    bool outerDone = false;
    bool afterSelfDeactivate = false;
    bool resumedAfterStop = false;
};

class RoutineTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Members are initialised in declaration order, so the runtime exists before the object is
    // made.
    Walker* walker = GameObject::Create("walker")->AddComponent<Walker>();
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) runtime.RunFrame(dt);
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndWaitsCountGameTime) {
    walker->StartCoroutine("Count");
    EXPECT_EQ(walker->steps.size(), 1u);
    // Four frames reach 0.4 of the 0.5 seconds; the fifth completes the wait.
    Frames(4);
    EXPECT_EQ(walker->steps.size(), 1u);
    Frames(1);
    ASSERT_EQ(walker->steps.size(), 2u);
    EXPECT_NEAR(walker->steps[1], 0.5f, 1e-4);
}

TEST_F(RoutineTest, PauseHoldsGameWaitsButNotRealtimeWaits) {
    walker->StartCoroutine("Count");
    walker->StartCoroutine(walker->Realtime());
    Time::timeScale(0.0f);
    // Twenty frames add 2 seconds of unscaled time, enough for the 1 second realtime wait, while
    // game time stands still.
    Frames(20);
    EXPECT_EQ(walker->steps.size(), 1u);
    EXPECT_TRUE(walker->realDone);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheRealWait) {
    Time::timeScale(0.5f);
    walker->StartCoroutine("Count");
    // At half speed a frame adds 0.05: nine give 0.45, eleven 0.55. The test steps across the
    // exact 0.5 instead of checking on it.
    Frames(9);
    EXPECT_EQ(walker->steps.size(), 1u);
    Frames(2);
    EXPECT_EQ(walker->steps.size(), 2u);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameFromTheNextOne) {
    walker->StartCoroutine(walker->EveryFrame());
    EXPECT_EQ(walker->frames, 1);
    Frames(3);
    EXPECT_EQ(walker->frames, 4);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheComponentDoesNot) {
    walker->StartCoroutine(walker->EveryFrame());
    walker->enabled(false);
    Frames(2);
    // One step at the start and two from frames: a disabled component keeps its routines.
    EXPECT_EQ(walker->frames, 3);
    walker->gameObject().SetActive(false);
    // Activating the object again does not bring back the routine that deactivation ended.
    walker->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(walker->frames, 3);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
    walker->StartCoroutine(walker->DeactivatesItself());
    Frames(3);
    EXPECT_TRUE(walker->afterSelfDeactivate);
    EXPECT_FALSE(walker->resumedAfterStop);
}

TEST_F(RoutineTest, StopByHandleAndByName) {
    Coroutine c = walker->StartCoroutine(walker->EveryFrame());
    walker->StopCoroutine(c);
    walker->StartCoroutine("Count");
    walker->StopCoroutine("Count");
    // A full second, in which Count would have resumed had it not been stopped. Both results stay
    // at the first step taken inside the start call.
    Frames(10);
    EXPECT_EQ(walker->frames, 1);
    EXPECT_EQ(walker->steps.size(), 1u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
    walker->StartCoroutine(walker->Outer());
    // Inner's wait is as long as this frame, and it is not yet done after it.
    Frames(1);
    EXPECT_FALSE(walker->innerDone);
    Frames(1);
    EXPECT_TRUE(walker->innerDone);
    Frames(1);
    EXPECT_TRUE(walker->outerDone);
}

TEST_F(RoutineTest, RoutinesDieWithTheirObject) {
    int frames = 0;
    bool freed = false;
    const Handle<Walker> alive = walker;
    // The counters are locals of the test, because the walker's members cannot be read once it is
    // destroyed.
    walker->StartCoroutine(walker->CountsUntilFreed(&frames, &freed));
    Object::Destroy(&walker->gameObject());
    Frames(1);  // destroyed at the end of this frame, which it still takes part in
    ASSERT_TRUE(alive.IsNull());
    EXPECT_TRUE(freed);
    const int framesWhileAlive = frames;
    Frames(3);  // the sanitizer build also checks nothing touches freed memory
    EXPECT_EQ(frames, framesWhileAlive);
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    walker->gameObject().SetActive(false);
    EXPECT_FALSE(walker->StartCoroutine(walker->EveryFrame()).valid());
    // The refused routine did not take even its first step, so calling EveryFrame() by itself runs
    // none of its body.
    EXPECT_EQ(walker->frames, 0);
}

}  // namespace
