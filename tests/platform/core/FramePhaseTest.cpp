/*
 * Checks that behaviours take part only in the frame phases their classes define. FramePhasesOf
 * works out a type's phases at compile time, the scene keeps a list of behaviours for each phase,
 * and the tests compare those lists with the calls RunFrame makes. The overrides write
 * "name:Phase" to the log that the fixture puts behind g_trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Trace.h"

using namespace engine;

namespace {

// Valid only while a FramePhaseTest exists; the fixture sets it before a test makes its behaviours
// and clears it afterwards.
std::vector<std::string>* g_trace = nullptr;

class Mover : public Behaviour {
public:
    void Update() override { g_trace->push_back(name() + ":Update"); }
};
// Defines nothing of its own: called as a Mover.
class Runner : public Mover {};
// Defines LateUpdate and inherits Update, so it belongs to both phases.
class Follower : public Mover {
public:
    void LateUpdate() override { g_trace->push_back(name() + ":LateUpdate"); }
};
class Stepper : public Behaviour {
public:
    void FixedUpdate() override { g_trace->push_back(name() + ":FixedUpdate"); }
};
// Overrides no phase, so it shows up among the scene's behaviours but in none of the phase lists.
class Holder : public Behaviour {
public:
    int value = 0;
};

constexpr FramePhaseSet kFixed = PhaseBit(FramePhase::FixedUpdate);
constexpr FramePhaseSet kUpdate = PhaseBit(FramePhase::Update);
constexpr FramePhaseSet kLate = PhaseBit(FramePhase::LateUpdate);
// Checked while compiling, so a wrong set stops the build. An inherited override counts too:
// Runner gets Mover's Update.
static_assert(FramePhasesOf<Holder>() == 0);
static_assert(FramePhasesOf<Mover>() == kUpdate);
static_assert(FramePhasesOf<Runner>() == kUpdate);
static_assert(FramePhasesOf<Follower>() == (kUpdate | kLate));
static_assert(FramePhasesOf<Stepper>() == kFixed);
static_assert(FramePhasesOf<TraceBehaviour>() == (kFixed | kUpdate | kLate));

class FramePhaseTest : public ::testing::Test {
protected:
    FramePhaseTest() { g_trace = &trace; }
    ~FramePhaseTest() override { g_trace = nullptr; }
    template <class T>
    T* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>();
    }
    Runtime runtime;
    std::vector<std::string> trace;
};

TEST_F(FramePhaseTest, OnlyBehavioursThatDefineAPhaseAreInItsListInCreationOrder) {
    Make<Holder>("h1");
    Make<Follower>("f");
    Make<Holder>("h2");
    Make<Runner>("r");
    Make<Stepper>("s");
    const Scene& scene = runtime.scene();
    EXPECT_EQ(scene.behaviours().size(), 5u);
    // Of the five behaviours only f and r have an Update; the holders and the stepper must leave
    // no gaps in the list.
    ASSERT_EQ(scene.behavioursIn(FramePhase::Update).size(), 2u);
    EXPECT_EQ(scene.behavioursIn(FramePhase::Update)[0]->name(), "f");
    EXPECT_EQ(scene.behavioursIn(FramePhase::Update)[1]->name(), "r");
    EXPECT_EQ(scene.behavioursIn(FramePhase::LateUpdate).size(), 1u);
    EXPECT_EQ(scene.behavioursIn(FramePhase::FixedUpdate).size(), 1u);
}

TEST_F(FramePhaseTest, TheFrameKeepsItsDocumentedOrderAcrossThePhaseLists) {
    Make<Follower>("f");
    Make<Holder>("h");
    Make<Runner>("r");
    Make<Stepper>("s");
    runtime.RunFrame(0.0);  // starts
    // The starting frame also runs Update and LateUpdate, so its entries are dropped before the
    // frame under test.
    trace.clear();
    // 0.02 s is one fixed step, which is why s appears just once, ahead of the updates.
    runtime.RunFrame(0.02);
    EXPECT_EQ(trace, (std::vector<std::string>{"s:FixedUpdate", "f:Update", "r:Update", "f:LateUpdate"}));
}

TEST_F(FramePhaseTest, ADestroyedOrDisabledBehaviourLeavesItsPhasesAlone) {
    Mover* gone = Make<Mover>("gone");
    Mover* off = Make<Mover>("off");
    Make<Mover>("on");
    runtime.RunFrame(0.0);
    Object::Destroy(&gone->gameObject());
    off->enabled(false);
    runtime.RunFrame(0.0);  // the destruction lands at the end of this frame
    trace.clear();
    runtime.RunFrame(0.0);
    EXPECT_EQ(trace, (std::vector<std::string>{"on:Update"}));
    // The destroyed mover has left the list, while the disabled one keeps its place and is merely
    // passed over: off and on make two.
    EXPECT_EQ(runtime.scene().behavioursIn(FramePhase::Update).size(), 2u);
}

}  // namespace
