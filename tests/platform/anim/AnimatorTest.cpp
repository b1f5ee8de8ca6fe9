/*
 * Drives an Animator with small hand-built controllers and checks its current state, its playback
 * time and the events it raises. A test fills a controller with states, parameters and
 * transitions, gives it to MakeAnimated, then runs frames through the fixture or calls Update for
 * one long step. Events arrive by method name at an EventCounter on the same object, and its
 * counts show what fired. Names that resolve to nothing show up in the fixture's warnings.
 * Playback begins in the first state added, so the order of the AddState calls matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "../EngineFixture.h"
#include "platform/anim/Animator.h"
#include "support/CaseName.h"

using namespace engine;

namespace {

// Counts the animation events it receives.
class EventCounter : public Behaviour {
public:
    // Event names in a clip are looked up in this table, so a method is reachable only under the
    // name listed here. The table is static and shared by all counters.
    const MethodTable& methods() const override {
        static const auto table =
            MethodTable::Of<EventCounter>({{"Ping", &EventCounter::Ping}, {"Done", &EventCounter::Done}});
        return table;
    }
    void Ping() {
        ++pings;
        // The count goes up first, so a hook sees the current event included. Most tests leave the
        // hook empty, and calling an empty std::function would throw.
        if (onPing) onPing();
    }
    void Done() { ++dones; }
    int pings = 0;
    int dones = 0;
    std::function<void()> onPing;  // what a test adds to the event
};

AnimationClipPtr Clip(float length, bool loop, std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

class AnimatorTest : public EngineFixture {
protected:
    // Leaves object and counter set for the test; both are null before this call. The counter goes
    // on the animated object itself, where the animator delivers its events.
    Animator* MakeAnimated(AnimatorControllerPtr controller) {
        object = GameObject::Create("animated");
        counter = object->AddComponent<EventCounter>();
        Animator* animator = object->AddComponent<Animator>();
        animator->runtimeAnimatorController(std::move(controller));
        return animator;
    }
    GameObject* object = nullptr;
    EventCounter* counter = nullptr;
};

struct PassCase {
    const char* name;
    double frame;
    int frames;
    int expectedPings;
};

class AnimatorEventPasses : public AnimatorTest, public ::testing::WithParamInterface<PassCase> {};

// The clip lasts 1 s with its event at 0.5. Seven frames of 0.3333 reach about 2.33 s and cross
// 0.5 and 1.5, giving two. Two frames of 0.25 end exactly on 0.5, which shows that an event at the
// end of a step belongs to that step.
TEST_P(AnimatorEventPasses, FireOncePerPassEvenWhenTheFrameJumpsPastThem) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", Clip(1.0f, true, {{0.5f, "Ping"}}));
    MakeAnimated(controller);
    Frames(GetParam().frames, GetParam().frame);
    EXPECT_EQ(counter->pings, GetParam().expectedPings);
}

// Maximum frame time is a third of a second, so bigger frames cap there.
INSTANTIATE_TEST_SUITE_P(FrameTimes, AnimatorEventPasses,
                         ::testing::Values(PassCase{"SmallSteps", 0.01, 100, 1},          // 1.0 s: one pass
                                           PassCase{"ThreeSeconds", 0.3, 10, 3},          // passes at 0.5, 1.5, 2.5
                                           PassCase{"LandingOnTheEvent", 0.25, 2, 1},
                                           PassCase{"BigFramesSkipPastIt", 0.3333, 7, 2}),
                         CaseName());

TEST_F(AnimatorTest, OneLongStepCountsEveryPassItCrosses) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", Clip(1.0f, true, {{0.5f, "Ping"}}));
    Animator* animator = MakeAnimated(controller);
    // Called directly because a frame would cap the step at a third of a second. From 0 to 2.6 it
    // crosses 0.5, 1.5 and 2.5, and normalizedTime keeps the whole loops instead of wrapping to
    // 0.6.
    animator->Update(2.6f);
    EXPECT_EQ(counter->pings, 3);
    EXPECT_NEAR(animator->normalizedTime(), 2.6f, 1e-4f);
}

TEST_F(AnimatorTest, EventOfAClipThatDoesNotLoopFiresOnce) {
    auto controller = std::make_shared<AnimatorController>();
    // One event at each edge of the clip: time 0 must fire on entry, and 0.4 must fire although
    // playback goes no further. The 120 frames last 2 s, long enough for a wrongly looping clip to
    // repeat both.
    controller->AddState("Once", Clip(0.4f, false, {{0.0f, "Ping"}, {0.4f, "Done"}}));
    MakeAnimated(controller);
    Frames(120);
    EXPECT_EQ(counter->pings, 1);
    EXPECT_EQ(counter->dones, 1);
}

// Events listed out of order fire by time within one step, ties in the order listed.
TEST_F(AnimatorTest, EventsPassedInOneStepFireInTimeOrder) {
    std::string order;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Once", Clip(1.0f, false, {{0.3f, "Done"}, {0.1f, "Ping"}, {0.3f, "Ping"}, {0.2f, "Done"}}));
    Animator* animator = MakeAnimated(controller);
    // Each Ping writes the number of Dones seen so far, so one string records how the two kinds of
    // event interleave.
    counter->onPing = [&] { order += "p" + std::to_string(counter->dones); };
    animator->Update(0.5f);
    // Ping at 0.1 (no Done yet), Done at 0.2, Done at 0.3, then the Ping listed after it.
    EXPECT_EQ(order, "p0p2");
    EXPECT_EQ(counter->dones, 2);
}

TEST_F(AnimatorTest, ATriggerIsSpentByTheOneTransitionThatTakesIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Clip(1.0f, true));
    controller->AddState("Fire", Clip(0.2f, false));
    controller->AddState("Again", Clip(0.2f, false));
    controller->AddTrigger("Shoot");
    controller->AddTransition("Idle", "Fire").When("Shoot");
    // If the trigger were still set, Fire would leave for Again long before its exit time at 0.2
    // s.
    controller->AddTransition("Fire", "Again").When("Shoot");
    controller->AddTransition("Fire", "Idle").AtExitTime(1.0f);
    Animator* animator = MakeAnimated(controller);
    animator->SetTrigger("Shoot");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Fire");
    // Half a second, well past the 0.2 s of Fire.
    Frames(30);
    // The second transition never saw the trigger: it went back to Idle at the exit time.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // A trigger that had survived would start Fire again from Idle in this stretch.
    Frames(30);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsItsTransitionUntilCleared) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Clip(1.0f, true));
    controller->AddState("Cock", Clip(0.5f, false, {{0.5f, "Done"}}));
    controller->AddBool("Cock");
    controller->AddTransition("Idle", "Cock").When("Cock");
    // There is no exit time here, so the state rests at the end of its clip until the bool is
    // cleared.
    controller->AddTransition("Cock", "Idle").WhenNot("Cock");
    Animator* animator = MakeAnimated(controller);
    animator->SetBool("Cock", true);
    // One second, twice the clip's length: the state holds and its end event is still raised only
    // once.
    Frames(60);
    EXPECT_EQ(animator->currentStateName(), "Cock");
    EXPECT_EQ(counter->dones, 1);
    animator->SetBool("Cock", false);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

// The threshold and value are floats for both parameter kinds; the int cases use whole numbers, so
// the cast in the test loses nothing.
struct ConditionCase {
    const char* name;
    bool onInt;  // else on a float
    AnimatorConditionMode mode;
    float threshold;
    float value;
    bool taken;
};

class AnimatorConditions : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorConditions, CompareNumberParametersWithTheirThreshold) {
    const ConditionCase& c = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Stand", Clip(1.0f, true));
    controller->AddState("Walk", Clip(1.0f, true));
    if (c.onInt) controller->AddInt("Speed");
    else controller->AddFloat("Speed");
    // No exit time is set, so the comparison alone decides and one frame is enough to see the
    // result.
    controller->AddTransition("Stand", "Walk").When("Speed", c.mode, c.threshold);
    Animator* animator = MakeAnimated(controller);
    if (c.onInt) animator->SetInteger("Speed", static_cast<int>(c.value));
    else animator->SetFloat("Speed", c.value);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), c.taken ? "Walk" : "Stand");
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditions,
                         ::testing::Values(ConditionCase{"FloatGreater", false, AnimatorConditionMode::Greater, 0.5f, 0.6f, true},
                                           ConditionCase{"FloatEqualIsNotGreater", false, AnimatorConditionMode::Greater, 0.5f, 0.5f, false},
                                           ConditionCase{"FloatLess", false, AnimatorConditionMode::Less, 1.0f, 0.5f, true},
                                           ConditionCase{"IntEquals", true, AnimatorConditionMode::Equals, 3.0f, 3.0f, true},
                                           ConditionCase{"IntDiffersFromEquals", true, AnimatorConditionMode::Equals, 3.0f, 2.0f, false},
                                           ConditionCase{"IntNotEqual", true, AnimatorConditionMode::NotEqual, 3.0f, 2.0f, true}),
                         CaseName());

TEST_F(AnimatorTest, PlayWithATimeRestartsAStateAndWithoutOneLetsItPlayOn) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Clip(1.0f, true));
    controller->AddState("Reload", Clip(1.0f, false, {{0.0f, "Ping"}, {0.9f, "Done"}}));
    Animator* animator = MakeAnimated(controller);
    animator->Play("Reload");
    Frames(30, 0.02);  // 0.6 s in
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-3f);
    animator->Play("Reload");  // asked again every frame by a firearm: plays on
    // Reaches 1.2 s and passes Done at 0.9. Had the second Play restarted the state, Ping would
    // have fired twice and playback would have stopped at 0.6, short of Done.
    Frames(30, 0.02);
    EXPECT_EQ(counter->pings, 1);
    EXPECT_EQ(counter->dones, 1);
    // An explicit time rewinds even the state already playing. The new time can be read at once,
    // before a frame runs, and the event at 0 becomes due again.
    animator->Play("Reload", -1, 0.0f);
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    Frames(50, 0.02);
    EXPECT_EQ(counter->pings, 2);
    EXPECT_EQ(counter->dones, 2);
}

TEST_F(AnimatorTest, ReenablingTheObjectStartsOverFromTheDefaultState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", Clip(1.0f, true));
    controller->AddState("Shown", Clip(1.0f, true));
    controller->AddBool("Load");
    controller->AddTransition("Hidden", "Shown").When("Load");
    Animator* animator = MakeAnimated(controller);
    animator->SetBool("Load", true);
    Frames(10);
    ASSERT_EQ(animator->currentStateName(), "Shown");
    object->SetActive(false);
    object->SetActive(true);
    // Checked without running a frame, so the reset has to happen while the object is switched off
    // and on. Parameters are reset too; a Load left true would lead straight back to Shown.
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_FALSE(animator->GetBool("Load"));
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, TheSpeedScalesPlaybackAndThePauseStopsIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Reload", Clip(1.0f, false, {{1.0f, "Done"}}));
    Animator* animator = MakeAnimated(controller);
    animator->speed(2.0f);
    // 24 frames of 0.02 s at speed 2 bring the clip to 0.96, just short of the event at 1.0.
    Frames(24, 0.02);  // 0.48 s at double speed
    EXPECT_EQ(counter->dones, 0);
    Time::timeScale(0.0f);
    Frames(100, 0.02);
    EXPECT_EQ(counter->dones, 0);
    Time::timeScale(1.0f);
    // Two more frames add 0.08, which carries playback from 0.96 past the end. Any time gained
    // during the pause would have fired Done before this point.
    Frames(2, 0.02);
    EXPECT_EQ(counter->dones, 1);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheStep) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", Clip(0.1f, true, {{0.05f, "Ping"}}));
    controller->AddState("B", Clip(1.0f, true));
    Animator* animator = MakeAnimated(controller);
    // Play is called from inside the animator's own step, so the event loop has to notice the
    // change of state before it raises the next event.
    counter->onPing = [&] { animator->Play("B"); };
    Frames(1, 0.3);  // three passes of A fit, but the first event leaves A
    EXPECT_EQ(counter->pings, 1);
    EXPECT_EQ(animator->currentStateName(), "B");
}

TEST_F(AnimatorTest, UnknownNamesAreWarningsNotCrashes) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", Clip(0.1f, false, {{0.05f, "NobodyHasThis"}}));
    Animator* animator = MakeAnimated(controller);
    animator->SetBool("Missing", true);
    animator->Play("Nowhere");
    // About 0.17 s, past the event at 0.05. The clip does not loop, so the event comes due once.
    // The failed Play must leave the animator in A.
    Frames(10);
    EXPECT_EQ(animator->currentStateName(), "A");
    // SetBool and Play account for the first two warnings, in call order, so the checks below look
    // at the last two.
    ASSERT_EQ(warnings.size(), 4u);  // the event is named at the first step and when it fires
    EXPECT_NE(warnings[2].find("NobodyHasThis"), std::string::npos);
    EXPECT_NE(warnings[3].find("NobodyHasThis"), std::string::npos);
}

// A misspelt event shows at the first step after the controller is assigned, naming the
// state, the event and the object, long before playback reaches it; a receiver added after
// the animator (as builders often do) counts.
TEST_F(AnimatorTest, AnEventNoBehaviourOffersIsNamedAtTheFirstStep) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Clip(1.0f, true, {{0.5f, "Ping"}}));
    controller->AddState("Shoot", Clip(1.0f, false, {{0.1f, "Done"}, {0.2f, "Pnog"}}));
    GameObject* late = GameObject::Create("late");
    // Built by hand because MakeAnimated adds the counter before the animator, and this test needs
    // the opposite order.
    late->AddComponent<Animator>()->runtimeAnimatorController(controller);
    late->AddComponent<EventCounter>();
    Frames(1);
    // Only "Pnog" is reported: Ping and Done resolve through the counter added later. Shoot has no
    // transition into it and is never entered, so the check must cover all states of the
    // controller, not just the current one.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Pnog"), std::string::npos);
    EXPECT_NE(warnings[0].find("Shoot"), std::string::npos);
    EXPECT_NE(warnings[0].find("late"), std::string::npos);
    Frames(10);
    EXPECT_EQ(warnings.size(), 1u);  // once per assignment
}

TEST_F(AnimatorTest, TracksMoveTheAnimatedChild) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    // "Panel" names the child the track moves, as seen from the animated object. The keys run from
    // height 0 at 0 s to 100 at 1 s.
    clip->tracks.push_back({"Panel", TransformTrack::Property::LocalPosition, {{0.0f, {0, 0, 0}}, {1.0f, {0, 100, 0}}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Slide", clip);
    Animator* animator = MakeAnimated(controller);
    // The child is created after the controller is assigned, so the track's target has to be found
    // later than the assignment.
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&object->transform(), false);
    (void)animator;
    // 25 frames of 0.02 s reach 0.5 s, halfway between the keys, so linear blending gives 50.
    Frames(25, 0.02);
    EXPECT_NEAR(panel->transform().localPosition().y, 50.0f, 0.01f);
    // Playback time is now 1.5 s, beyond the last key, and the panel stays at that key's value.
    Frames(50, 0.02);
    EXPECT_NEAR(panel->transform().localPosition().y, 100.0f, 0.01f);
}

}  // namespace
