/*
 * Checks calls requested by method name through a whole Runtime, frame by frame. They wait for
 * game time, so the time scale stretches or shortens the wait and zero halts it. The parameterised
 * tests run at three scales and divide real durations by the scale, so each covers about the same
 * game time. The remaining tests cover pausing, order, unknown names and destroyed targets, then
 * how a long frame feeds the fixed steps and how a negative scale is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Trace.h"

using namespace engine;

namespace {

// Counts its by-name calls and the game time of each.
class Counter : public Behaviour {
public:
    // Invoke finds methods through this table; a name that is not in it, such as "Missing" below,
    // ends in a warning.
    const MethodTable& methods() const override {
        static const auto table =
            MethodTable::Of<Counter>({{"Tick", &Counter::Tick}, {"Other", &Counter::Other}, {"First", &Counter::First}});
        return table;
    }
    void Tick() { times.push_back(Time::time()); }
    void Other() { order.push_back("Other"); }
    void First() { order.push_back("First"); }
    std::vector<float> times;
    std::vector<std::string> order;
};

// Counts its by-name calls outside itself, where they can be read once it is gone.
class Ticker : public Behaviour {
public:
    explicit Ticker(int* ticks) : ticks_(ticks) {}
    const MethodTable& methods() const override {
        static const auto table = MethodTable::Of<Ticker>({{"Tick", &Ticker::Tick}});
        return table;
    }
    void Tick() { ++*ticks_; }

private:
    int* ticks_;
};

class DelayedCallTest : public ::testing::TestWithParam<float> {
protected:
    // Must be declared before counter, whose initialiser already creates an object in this
    // runtime.
    Runtime runtime;
    Counter* counter = GameObject::Create("counter")->AddComponent<Counter>();

    void RunFor(double realSeconds, double frame = 0.01) {
        // The small slack keeps rounding in the summed t from adding a frame: 0.95 s should give
        // 95 frames of 0.01 s, not 96.
        for (double t = 0; t < realSeconds - 1e-9; t += frame) runtime.RunFrame(frame);
    }
};

TEST_P(DelayedCallTest, InvokeWaitsForGameTimeUnderTheTimeScale) {
    float scale = GetParam();
    Time::timeScale(scale);
    counter->Invoke("Tick", 1.0f);
    // At scale 2 this is 0.475 s, or 48 frames of 0.02 game seconds: 0.96 s, still short of the
    // due time.
    RunFor(0.95 / scale);
    EXPECT_TRUE(counter->times.empty());
    EXPECT_TRUE(counter->IsInvoking("Tick"));
    RunFor(0.1 / scale);
    ASSERT_EQ(counter->times.size(), 1u);
    // The call runs in the first frame that reaches its due time, so it may be late by up to one
    // frame of scaled time.
    EXPECT_NEAR(counter->times[0], 1.0f, 0.011f * scale);
    EXPECT_FALSE(counter->IsInvoking("Tick"));
}

TEST_P(DelayedCallTest, InvokeRepeatingKeepsItsRateInGameTime) {
    float scale = GetParam();
    Time::timeScale(scale);
    counter->InvokeRepeating("Tick", 0.5f, 1.0f);
    RunFor(3.0 / scale);
    // Due at 0.5, 1.5 and 2.5 s of game time.
    ASSERT_EQ(counter->times.size(), 3u);
    EXPECT_NEAR(counter->times[2], 2.5f, 0.011f * scale);
    counter->CancelInvoke("Tick");
    // Two more game seconds would have brought calls at 3.5 and 4.5 s, had the cancel not worked.
    RunFor(2.0 / scale);
    EXPECT_EQ(counter->times.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, DelayedCallTest, ::testing::Values(1.0f, 0.5f, 2.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the scales are spelled out instead of printed as 0.5.
                             return info.param == 1.0f ? "NormalSpeed" : info.param < 1.0f ? "HalfSpeed" : "DoubleSpeed";
                         });

TEST(DelayedCallPauseTest, NothingIsDueWhileTimeStandsStill) {
    Runtime runtime;
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    counter->Invoke("Tick", 0.1f);
    Time::timeScale(0.0f);
    // Two real seconds pass, twenty times the delay, but no game time.
    for (int i = 0; i < 100; ++i) runtime.RunFrame(0.02);
    EXPECT_TRUE(counter->times.empty());
    EXPECT_EQ(Time::time(), 0.0f);
    Time::timeScale(1.0f);
    // Six frames give 0.12 s of game time, just enough for the delay of 0.1 s.
    for (int i = 0; i < 6; ++i) runtime.RunFrame(0.02);
    EXPECT_EQ(counter->times.size(), 1u);
}

TEST(DelayedCallOrderTest, DueCallsRunInTheOrderRequested) {
    Runtime runtime;
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    counter->Invoke("Other", 0.05f);
    counter->Invoke("First", 0.01f);
    // One frame makes both calls due; Other was requested first and runs first, although First was
    // due earlier.
    runtime.RunFrame(0.1);
    EXPECT_EQ(counter->order, (std::vector<std::string>{"Other", "First"}));
}

TEST(DelayedCallOrderTest, UnknownNameIsAWarningNotACrash) {
    Runtime runtime;
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
    counter->Invoke("Missing", 0.0f);
    counter->gameObject().SendMessage("Missing");
    runtime.RunFrame(0.02);
    // The sink holds a reference to the local warnings, so it must be taken out before they go.
    Log::SetSink({});
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(DelayedCallOrderTest, CallsOfADestroyedBehaviourAreDropped) {
    Runtime runtime;
    int ticks = 0;
    // A handle turns null once its target is destroyed, which the test relies on below; a raw
    // pointer would be left dangling.
    const Handle<Ticker> ticker = GameObject::Create("ticker")->AddComponent<Ticker>(&ticks);
    ticker->InvokeRepeating("Tick", 0.0f, 0.01f);
    Object::Destroy(&ticker->gameObject());
    runtime.RunFrame(0.02);  // destroyed at the end of this frame, which it still takes part in
    ASSERT_TRUE(ticker.IsNull());
    const int ticksWhileAlive = ticks;
    for (int i = 0; i < 5; ++i) runtime.RunFrame(0.02);  // must not touch the dead ticker
    EXPECT_EQ(ticks, ticksWhileAlive);
}

TEST(ClockTest, AHitchEntersTheAccumulatorUpToAThirdOfASecond) {
    Runtime runtime;
    int steps = 0;
    struct StepCounter : Behaviour {
        int* steps;
        explicit StepCounter(int* s) : steps(s) {}
        void FixedUpdate() override { ++*steps; }
    };
    GameObject::Create("s")->AddComponent<StepCounter>(&steps);
    // A frame of no length gets Start out of the way without adding time, so the step counts below
    // are exact.
    runtime.RunFrame(0.0);  // Start
    runtime.RunFrame(0.25);
    EXPECT_EQ(steps, 12);  // 0.25 s of 0.02 s steps, 0.01 s left over
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.25f);
    steps = 0;
    runtime.RunFrame(2.0);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(steps, 17);  // (0.01 + 0.3333) / 0.02
    // Only the game's delta is capped; the unscaled one reports the whole hitch.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST(ClockTest, NegativeTimeScaleIsIgnored) {
    Runtime runtime;
    Time::timeScale(0.5f);
    Time::timeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

}  // namespace
