/*
 * Runs a mission's base countdown and its landing zone frame by frame and checks the message, the
 * dial and the time scale that result. Mission() builds the scene and steps it once; the tests
 * then call the trigger handlers directly with a tagged collider and start the countdown coroutine
 * by hand. The zone reaches the base through endGameTimer, so a touch is judged by the base's
 * timer, the zone's own timer and the tag together. The time scale and EndGameSinglePlayer's
 * static state outlive a test, so the fixture resets them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "support/CaseName.h"
#include "world/EndGameSinglePlayer.h"
#include "world/RescuedPlayer.h"
#include "world/RotateRescueoZOne.h"

namespace {

// A mission with its base, the base's countdown dial and seconds, and the landing zone with its message.
class Rescue : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        EndGameSinglePlayer::ResetStaticState();
    }
    void TearDown() override {
        // The standstill test ends with the scale at 0; left so, game time would not move in a
        // test that follows.
        engine::Time::timeScale(1.0f);
        ZombieScene::TearDown();
        EndGameSinglePlayer::ResetStaticState();
    }
    // A timer of 0 means that wait is already over. startTimer is not set here, so a test that
    // reads the dial must set it itself.
    void Mission(float baseTimer, float zoneTimer = 0.0f) {
        Player_Data::Tier(1);
        Fight(SceneNames::kSinglePlayer, [this, baseTimer, zoneTimer] {
            engine::GameObject* baseObject = engine::GameObject::Create("Base");
            base = baseObject->AddComponent<EndGameSinglePlayer>();
            base->timer = baseTimer;
            base->coundownTimer = engine::GameObject::Create("Dial")->AddComponent<engine::Image>();
            base->countDownText = engine::GameObject::Create("Seconds")->AddComponent<engine::Text>();
            engine::GameObject* zoneObject = engine::GameObject::Create("Landing Zone");
            landing = zoneObject->AddComponent<RescuedPlayer>();
            landing->timer = zoneTimer;
            landing->endGameTimer = base;
            landing->missionAccomplished = engine::GameObject::Create("Message")->AddComponent<engine::Text>();
        });
        Frames(1);
    }
    // The tag is what the zone judges by. The collider belongs to the new object in the scene, so
    // the reference must not be kept beyond the scene's life.
    engine::Collider& Toucher(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create("Toucher");
        object->tag(tag);
        return *object->AddComponent<engine::BoxCollider>();
    }
    const std::string& Message() const { return landing->missionAccomplished->text(); }
    // Adding a half rounds to the nearest frame: 0.5 s gives 25 frames, where a quotient a hair
    // under 25 would otherwise be cut to 24. Frame time is unscaled, so these seconds pass at any
    // time scale.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }

    engine::Handle<EndGameSinglePlayer> base;
    engine::Handle<RescuedPlayer> landing;
};

// An empty message means that the touch must be ignored, which is not the same as a failed
// mission.
struct LandingCase {
    const char* name;
    float baseTimer;
    float zoneTimer;
    const char* tag;
    const char* message;
};

class Landing : public Rescue, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, GivesTheMessageForWhoLandsAndWhen) {
    Mission(GetParam().baseTimer, GetParam().zoneTimer);
    landing->OnTriggerEnter(Toucher(GetParam().tag));
    EXPECT_EQ(Message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Landing,
    ::testing::Values(LandingCase{"PlayerAfterTheCountdownIsRescued", 0.0f, 0.0f, "Player", "Mission Accomplished"},
                      LandingCase{"AnythingElseMeansAHotZone", 0.0f, 0.0f, "Zombi", "Mission Failed - Hot LZ"},
                      LandingCase{"PlayerBeforeTheZoneIsReadyMeansAHotZone", 0.0f, 2.0f, "Player",
                                  "Mission Failed - Hot LZ"},
                      LandingCase{"NothingWhileTheRescueIsOnItsWay", 3.0f, 0.0f, "Player", ""}),
    CaseName());

TEST_F(Rescue, TheMessageIsGivenOnce) {
    Mission(0.0f);
    landing->OnTriggerEnter(Toucher("Player"));
    landing->OnTriggerEnter(Toucher("Zombi"));
    // A first touch through OnTriggerStay would start the slow-down, so a scale still at 1 shows
    // that this one was ignored as well.
    landing->OnTriggerStay(Toucher("Zombi"));
    EXPECT_EQ(Message(), RescuedPlayer::kAccomplished);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Rescue, AStandingTouchWindsTheWorldDownToAStandstill) {
    Mission(0.0f);
    // No frame runs before the checks below, so the message and the first step of the ramp must
    // both happen inside this call.
    landing->OnTriggerStay(Toucher("Player"));
    EXPECT_EQ(Message(), RescuedPlayer::kAccomplished);
    // The ramp opens a step below 3, as the game has always done.
    EXPECT_NEAR(engine::Time::timeScale(), 2.9f, 1e-5f);
    // Thirty steps of 0.1 s of game time take about four seconds at the falling speeds; the
    // last step's float residue must not leave the world crawling for ever.
    Seconds(8.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(landing->slowDownTime, 0.0f);
}

TEST_F(Rescue, ALandingZoneWithoutABaseGivesNoMessage) {
    Mission(0.0f);
    // The base's timer is already 0, so the missing base alone keeps the zone silent; with a base
    // this touch would succeed.
    landing->endGameTimer = engine::Handle<EndGameSinglePlayer>();
    landing->OnTriggerStay(Toucher("Player"));
    EXPECT_EQ(Message(), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(Rescue, TheCountdownWithoutAStartValueShowsAnEmptyDial) {
    Mission(1.0f);
    base->StartCoroutine(base->CountDownTimer());
    Seconds(0.5f);
    const float fill = base->coundownTimer->fillAmount();
    // The fill is the time left over the start value, and dividing by a start of zero would give
    // infinity.
    EXPECT_TRUE(std::isfinite(fill));
    EXPECT_EQ(fill, 0.0f);
    EXPECT_EQ(base->countDownText->text(), "0");
}

TEST_F(Rescue, TheCountdownEmptiesTheDialAndOpensTheLandingZone) {
    Mission(2.0f);
    base->startTimer = 2.0f;
    base->StartCoroutine(base->CountDownTimer());
    Seconds(0.5f);
    // About 1.5 seconds are left, and the text shows whole seconds rounded down.
    EXPECT_EQ(base->countDownText->text(), "1");
    // Comparing with the timer itself keeps the check independent of how many frames the coroutine
    // has counted so far.
    EXPECT_NEAR(base->coundownTimer->fillAmount(), base->timer / 2.0f, 1e-5f);
    // A touch during the countdown must not use up the single message, or the player's touch after
    // it would give nothing.
    landing->OnTriggerEnter(Toucher("Zombi"));
    EXPECT_EQ(Message(), "");
    Seconds(2.0f);
    EXPECT_LE(base->timer, 0.0f);
    landing->OnTriggerEnter(Toucher("Player"));
    EXPECT_EQ(Message(), RescuedPlayer::kAccomplished);
}

TEST_F(Rescue, TheMarkerTurnsAboutItsOwnUpAxis) {
    Mission(0.0f);
    engine::GameObject* marker = engine::GameObject::Create("Marker");
    marker->AddComponent<RotateRescueoZOne>()->speed = 90.0f;
    Seconds(1.0f);
    const engine::Vector3 forward = marker->transform().forward();
    // One second at 90 degrees a second is a quarter turn, which swings forward from the z axis
    // onto the x axis. The absolute value accepts either direction, and a y of 0 shows that the
    // turn did not tilt it.
    EXPECT_NEAR(std::abs(forward.x), 1.0f, 0.05f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

}  // namespace
