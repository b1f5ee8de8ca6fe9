/*
 * Checks a text label that shows a slider's value with at most two decimals. Each test builds a
 * small scene with a slider and a label, or the label alone, runs frames so that the label
 * updates, and reads its text.
 */
#include <gtest/gtest.h>

#include "DevToolsFixture.h"
#include "menu/ReadSliderValue.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/CaseName.h"

namespace {

class SliderReadOutTest : public DevToolsFixture {
protected:
    void Build(float value) {
        LoadScene("SliderReadOut", [this, value] {
            auto* track = engine::GameObject::Create("Slider")->AddComponent<engine::Slider>();
            // The range comes before the value because a slider holds its value within its limits:
            // 9.999 set under the default maximum of 1 would be lost.
            track->minValue(-10.0f);
            track->maxValue(10.0f);
            track->value(value);
            slider = track;
            engine::GameObject* label = engine::GameObject::Create("Read-out");
            text = label->AddComponent<engine::Text>();
            label->AddComponent<ReadSliderValue>()->slider = track;
        });
    }

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> text;
};

struct ReadOutCase {
    const char* name;
    float value;
    const char* shown;
};

class SliderReadOut : public SliderReadOutTest, public ::testing::WithParamInterface<ReadOutCase> {};

// The value is scaled by 100, cut towards zero and scaled back: 0.239 gives 23.9, then 23, then
// 0.23. Rounding would give 0.24.
TEST_P(SliderReadOut, ShowsTheValueCutToTwoDecimals) {
    Build(GetParam().value);
    Frames(1);
    EXPECT_EQ(text->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderReadOut,
    ::testing::Values(ReadOutCase{"PointTwoThreeNineIsCutNotRounded", 0.239f, "0.23"},
                      ReadOutCase{"MinusPointTwoThreeNineIsCutTowardsZero", -0.239f, "-0.23"},
                      ReadOutCase{"OneReadsOne", 1.0f, "1"},
                      ReadOutCase{"AHalfReadsPointFive", 0.5f, "0.5"},
                      // 0.53 x 100 gives 52.9999962 in single precision; the read-out keeps that artefact.
                      ReadOutCase{"PointFiveThreeInSinglePrecisionReadsPointFiveTwo", 0.53f, "0.52"},
                      ReadOutCase{"ANegativeValueCutToZeroReadsZeroWithoutASign", -0.001f, "0"},
                      ReadOutCase{"ThreeDigitsBeforeThePoint", 9.999f, "9.99"}),
    CaseName());

TEST_F(SliderReadOutTest, FollowsTheSliderWhenItMoves) {
    Build(0.239f);
    Frames(1);
    // The new value is negative and has one decimal, so the label must change its sign and show no
    // padding zero.
    slider->value(-2.5f);
    Frames(1);
    EXPECT_EQ(text->text(), "-2.5");
}

TEST_F(SliderReadOutTest, WithoutASliderItWarnsOnceAndShowsNothing) {
    LoadScene("SliderReadOutAlone", [this] {
        engine::GameObject* label = engine::GameObject::Create("Read-out");
        text = label->AddComponent<engine::Text>();
        label->AddComponent<ReadSliderValue>();
    });
    // Several frames are needed to show that the warning is given once and not on each update.
    Frames(3);
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
