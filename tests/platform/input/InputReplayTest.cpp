/*
 * Replays a timed input script through a whole runtime and checks the key, mouse and touch states
 * seen in each frame, then checks the exact errors for bad scripts. The script is parsed once,
 * handed to the engine through its config, and played back as frames run. Snapshot turns each
 * frame into one line of text, so two replays can be compared as lists of strings.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "../EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"

using namespace engine;

namespace {

// Each line holds a time in seconds, a device and its action; # starts a comment. Times may repeat
// but not go back, which the tap of A at 0.40 relies on.
constexpr const char* kFight = R"(# a short fight
0.00 screen 1280 720
0.05 key down Space
0.10 key up Space      # one tap of the fire key
0.10 touch down 1 1000 300
0.15 touch move 1 1040 310
0.20 touch move 1 1040 310
0.25 touch up 1 1050 310
0.30 mouse down 0 200 200
0.35 mouse move 230 200
0.40 mouse up 0 230 200
0.40 key down A
0.40 key up A
)";

// Everything the game can read of keys and touches in one frame, as one line.
std::string Snapshot() {
    std::ostringstream out;
    // The three digits are down, held and up: 110 is the frame of the press, 010 a later held
    // frame, 001 the release.
    for (KeyCode k : {KeyCode::Space, KeyCode::A})
        out << KeyCodeName(k) << Input::GetKeyDown(k) << Input::GetKey(k) << Input::GetKeyUp(k) << ' ';
    out << "mouse" << Input::GetMouseButton(0) << ' ';
    for (const auto& t : Input::touches())
        out << '[' << t.fingerId << ' ' << t.position.x << ',' << t.position.y << " d" << t.deltaPosition.x << ','
            << t.deltaPosition.y << " p" << static_cast<int>(t.phase) << ']';
    return out.str();
}

// A fresh runtime for each call keeps state from one replay out of the next. Element i is taken
// after frame i + 1, at (i + 1) / 60 seconds.
std::vector<std::string> Replay(const InputScript& script, int frames) {
    Runtime runtime;
    EngineConfig config;
    config.inputScript = script;
    InstallSubsystems(runtime, config);
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        runtime.RunFrame(1.0 / 60.0);
        seen.push_back(Snapshot());
    }
    return seen;
}

TEST(InputReplayTest, AReplayedScriptGivesTheSameStatesFrameByFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse(kFight, script, error)) << error;
    auto first = Replay(script, 40);
    auto second = Replay(script, 40);
    EXPECT_EQ(first, second);
    // Frame 3 is the first at or after 0.05 s; the key goes up at frame 6 (0.1 s).
    EXPECT_EQ(first[2].substr(0, 8), "Space110");
    EXPECT_EQ(first[3].substr(0, 8), "Space010");
    EXPECT_EQ(first[5].substr(0, 8), "Space001");
    EXPECT_NE(first[5].find("[1 1000,300 d0,0 p0]"), std::string::npos);   // began
    // Index 8 is frame 9, at 0.15 s: from 1000,300 to 1040,310 is a delta of 40,10. With no event
    // in the next frame the delta falls back to zero.
    EXPECT_NE(first[8].find("[1 1040,310 d40,10 p1]"), std::string::npos);  // moved
    EXPECT_NE(first[9].find("[1 1040,310 d0,0 p2]"), std::string::npos);    // stationary
    EXPECT_NE(first[14].find("[1 1050,310 d10,0 p3]"), std::string::npos);  // ended
    EXPECT_EQ(first[15].find("[1 "), std::string::npos);                    // gone
    EXPECT_NE(first[17].find("mouse1 [100 200,200 d0,0 p0]"), std::string::npos);  // the mouse as a touch
    // A press and release within one frame reads as down and up, never held.
    EXPECT_NE(first[23].find("A101"), std::string::npos);
}

struct BadScript {
    const char* name;
    const char* text;
    const char* error;
};

class InputScriptRefuses : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptRefuses, WithTheLineAndTheReason) {
    InputScript script;
    // The dummy entry would vanish if a failed parse cleared or replaced its output.
    script.entries.push_back({});
    std::string error;
    EXPECT_FALSE(InputScript::Parse(GetParam().text, script, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(script.entries.size(), 1u);  // untouched
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptRefuses,
    ::testing::Values(BadScript{"UnknownKey", "0.1 key down Spacebar", "line 1: unknown key 'Spacebar'"},
                      BadScript{"UnknownDevice", "# c\n\n1.0 kee down A", "line 3: unknown device 'kee' (key, touch, mouse or screen)"},
                      BadScript{"TimeGoesBack", "1.0 key down A\n0.5 key up A", "line 2: time 0.5 is before the line above"},
                      BadScript{"NegativeTime", "-1 key down A", "line 1: bad time '-1'"},
                      BadScript{"NanTime", "nan key down A", "line 1: bad time 'nan'"},
                      BadScript{"TouchTooShort", "1 touch down 1 10", "line 1: expected '<time> touch down|move|up <finger> <x> <y>'"},
                      BadScript{"BadFinger", "1 touch down x 10 10", "line 1: bad finger id 'x'"},
                      BadScript{"UnknownTouchAction", "1 touch tap 1 10 10", "line 1: touch action must be down, move or up, not 'tap'"},
                      BadScript{"UnknownMouseButton", "1 mouse down 7 10 10", "line 1: mouse button must be 0, 1 or 2"},
                      BadScript{"PositionTooFar", "1 mouse move 1e9 0", "line 1: bad position"},
                      BadScript{"ZeroScreenWidth", "1 screen 0 720", "line 1: bad screen size"},
                      BadScript{"OnlyATime", "1", "line 1: nothing after the time"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return std::string(info.param.name); });

TEST(InputScriptFileTest, AMissingFileIsAClearError) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::LoadFile("/nonexistent/fight.txt", script, error));
    EXPECT_EQ(error, "cannot read input script /nonexistent/fight.txt");
}

}  // namespace
