/*
 * Checks how touch events build up the list of touches in one frame and what is carried into the
 * next. BeginFrame opens a frame, events are applied in order, and the list is read before the
 * next BeginFrame, which drops ended and canceled touches and keeps the fingers still down.
 */
#include <gtest/gtest.h>

#include "platform/input/InputState.h"

using namespace engine;

namespace {

void Apply(InputState& state, InputEvent::Type type, int finger, float x) {
    state.Apply(InputEvent::Touch(type, finger, {x, 0.0f}));
}

// Many quick taps in one frame beside a held finger: every tap is listed once as ended, and
// the held finger is still found and moved after them.
TEST(InputStateTest, ACrowdedFrameListsEveryTapAndKeepsTheHeldFinger) {
    using Type = InputEvent::Type;
    InputState state;
    state.BeginFrame();
    Apply(state, Type::TouchDown, 2, 10.0f);
    // A new frame is needed here: a finger moved in the frame of its press would still read as
    // Began, not Moved.
    state.BeginFrame();
    for (int i = 0; i < 1000; ++i) {
        Apply(state, Type::TouchDown, 1, static_cast<float>(i));
        Apply(state, Type::TouchUp, 1, static_cast<float>(i));
    }
    Apply(state, Type::TouchMove, 2, 30.0f);
    // The held finger, moved by 30 - 10 = 20, comes first; tap i follows at index i + 1.
    ASSERT_EQ(state.touchCount(), 1001);
    EXPECT_EQ(state.touches()[0].fingerId, 2);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(state.touches()[0].deltaPosition.x, 20.0f);
    for (int i = 1; i <= 1000; ++i) {
        EXPECT_EQ(state.touches()[i].phase, TouchPhase::Ended);
        EXPECT_FLOAT_EQ(state.touches()[i].position.x, static_cast<float>(i - 1));
    }
    state.BeginFrame();
    ASSERT_EQ(state.touchCount(), 1);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_FLOAT_EQ(state.touches()[0].position.x, 30.0f);
}

TEST(InputStateTest, AFingerThatEndedCanComeDownAgainInTheSameFrame) {
    using Type = InputEvent::Type;
    InputState state;
    state.BeginFrame();
    Apply(state, Type::TouchDown, 1, 0.0f);
    Apply(state, Type::TouchUp, 1, 5.0f);
    Apply(state, Type::TouchDown, 1, 7.0f);
    // Two entries now share finger 1; the move must reach the live one and leave the ended one at
    // 5.
    Apply(state, Type::TouchMove, 1, 9.0f);
    ASSERT_EQ(state.touchCount(), 2);
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(state.touches()[0].position.x, 5.0f);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(state.touches()[1].position.x, 9.0f);
}

TEST(InputStateTest, ReleasingEverythingCancelsOnlyTheFingersStillDown) {
    using Type = InputEvent::Type;
    InputState state;
    state.BeginFrame();
    Apply(state, Type::TouchDown, 1, 0.0f);
    Apply(state, Type::TouchUp, 1, 0.0f);
    Apply(state, Type::TouchDown, 2, 0.0f);
    state.ReleaseAll();
    EXPECT_EQ(state.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(state.touches()[1].phase, TouchPhase::Canceled);
    // A canceled finger is gone: its next press begins a new touch.
    Apply(state, Type::TouchDown, 2, 4.0f);
    ASSERT_EQ(state.touchCount(), 3);
    EXPECT_EQ(state.touches()[2].phase, TouchPhase::Began);
    // Of the three entries only the new press is still down, so the ended and canceled ones go.
    state.BeginFrame();
    EXPECT_EQ(state.touchCount(), 1);
}

}  // namespace
