/*
 * Checks a test mover that slides along its own axes while a key is held and turns with sideways
 * mouse movement. Input events are pushed into the queue and frames are run, as in play. Movement
 * goes by physics steps, not by frames, so a counter on the same object counts the steps and the
 * expected distance is worked out from that count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DevToolsFixture.h"
#include "menu/MoveAndShoot.h"
#include "support/CaseName.h"
#include "support/ExpectNear.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

// Counts the physics steps, which set the mover's pace.
class StepCounter : public engine::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class MoveAndShootTest : public DevToolsFixture {
protected:
    void Build(float yaw) {
        LoadScene("TestMover", [this, yaw] {
            engine::GameObject* object = engine::GameObject::Create("Mover");
            object->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
            object->AddComponent<MoveAndShoot>();
            counter = object->AddComponent<StepCounter>();
            mover = object;
        });
    }
    // Presses the key, runs the frames and releases it, leaving the number of steps in counted.
    void Hold(KeyCode key, int frames) {
        input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyDown, key));
        Frames(frames);
        input->Push(engine::InputEvent::Key(engine::InputEvent::Type::KeyUp, key));
        // Taken before the five extra frames: a mover that kept going after the release would
        // travel further than the counted steps allow.
        counted = counter->steps;
        Frames(5);
    }

    engine::Handle<engine::GameObject> mover;
    engine::Handle<StepCounter> counter;
    int counted = 0;
};

struct MoveCase {
    const char* name;
    KeyCode key;
    float yaw;
    Vector3 perStep;  // in the world
};

class KeyMove : public MoveAndShootTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyMove, MovesInItsOwnSpaceBySpeedEveryPhysicsStep) {
    const MoveCase& c = GetParam();
    Build(c.yaw);
    Hold(c.key, 30);
    // Guards against an empty pass: with no steps the expected distance is zero and a mover that
    // never moved would match.
    ASSERT_GT(counted, 10);
    // For example, 25 steps of 0.05 put it 1.25 from the origin, where it was created.
    support::ExpectNear(mover->transform().position(), c.perStep * static_cast<float>(counted), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyMove,
    ::testing::Values(MoveCase{"WGoesAlongItsX", KeyCode::W, 0.0f, {0.05f, 0.0f, 0.0f}},
                      MoveCase{"UpArrowAsW", KeyCode::UpArrow, 0.0f, {0.05f, 0.0f, 0.0f}},
                      MoveCase{"SGoesBackAlongItsX", KeyCode::S, 0.0f, {-0.05f, 0.0f, 0.0f}},
                      MoveCase{"DGoesAgainstItsZ", KeyCode::D, 0.0f, {0.0f, 0.0f, -0.05f}},
                      MoveCase{"AGoesAlongItsZ", KeyCode::A, 0.0f, {0.0f, 0.0f, 0.05f}},
                      // Turned a quarter to the right, its x points along the world's -z.
                      MoveCase{"TurnedAQuarterWGoesAlongTheWorldsMinusZ", KeyCode::W, 90.0f, {0.0f, 0.0f, -0.05f}}),
    CaseName());

TEST_F(MoveAndShootTest, TheMouseSidewaysTurnsItAboutItsUpAxisByFrameTime) {
    Build(0.0f);
    // The first event gives the pointer a known position, so the next one reads as a move of 60
    // pixels.
    input->Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseMove, 0, {100.0f, 300.0f}));
    Frames(1);
    const float before = mover->transform().eulerAngles().y;
    // 60 pixels in a frame read 6 on "Mouse X": 6 x 1/60 s x 25 degrees.
    input->Push(engine::InputEvent::Mouse(engine::InputEvent::Type::MouseMove, 0, {160.0f, 340.0f}));
    Frames(1);
    EXPECT_NEAR(mover->transform().eulerAngles().y - before, 2.5f, 1e-3f);
    // The second event also moved 40 pixels vertically; an unchanged up axis shows that this part
    // did not tilt it.
    support::ExpectNear(mover->transform().up(), Vector3::up());
    // A frame without mouse movement adds nothing, so the angle stays at 2.5 degrees.
    Frames(1);
    EXPECT_NEAR(mover->transform().eulerAngles().y - before, 2.5f, 1e-3f);
}

}  // namespace
