/*
 * Checks the small components that remove or switch off their object after a delay. Carrier loads
 * a scene with one object and lets the test attach the component, and Seconds then moves the game
 * time on in fixed steps. The table brackets each delay from both sides, while the separate tests
 * cover enabling again, the flag left unset and the call by name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WorldFixture.h"
#include "data/SceneNames.h"
#include "support/CaseName.h"
#include "world/DeactivateAtEndOfAnimation.h"
#include "world/DestroyMeAfter.h"
#include "world/DestroyThisObject.h"
#include "world/DisableAfterSeconds.h"

namespace {

// One object carrying a lifetime component, in a scene of its own.
class Lifetime : public WorldFixture {
protected:
    // The callback is copied into the scene's builder. The object is kept as a handle and not as a
    // pointer, so a test can still ask about it after it has been destroyed.
    void Carrier(const std::function<void(engine::GameObject&)>& add) {
        Load(SceneNames::kLazyMode, [this, add] {
            engine::GameObject* object = engine::GameObject::Create("Effect");
            add(*object);
            carrier = object;
        });
    }
    // Frames of 0.02 s until that much game time has passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }

    engine::Handle<engine::GameObject> carrier;
};

// The component is attached through a function, so types without a common setup can share one
// table.
struct LifetimeCase {
    const char* name;
    std::function<void(engine::GameObject&)> add;
    float lifetime;
    bool removed;  // removed from the scene, or only switched off
};

class LifetimeTable : public Lifetime, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(LifetimeTable, LastsItsTimeThenGoes) {
    Carrier(GetParam().add);
    // The object is looked at 0.2 s before and 0.2 s after its time. For 4 s that is 190 frames up
    // to 3.8 s, then 20 more up to 4.2 s.
    Seconds(GetParam().lifetime - 0.2f);
    ASSERT_TRUE(carrier);
    EXPECT_TRUE(carrier->activeSelf());
    Seconds(0.4f);
    if (GetParam().removed) {
        EXPECT_FALSE(carrier);
    } else {
        // Switched off is not the same as destroyed: the handle must still be valid here, and only
        // the active state has changed.
        ASSERT_TRUE(carrier);
        EXPECT_FALSE(carrier->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LifetimeTable,
    ::testing::Values(
        LifetimeCase{"DestroyMeAfterRemovesAfter4s", [](engine::GameObject& o) { o.AddComponent<DestroyMeAfter>(); },
                     4.0f, true},
        LifetimeCase{"DestroyThisObjectRemovesAfter5s",
                     [](engine::GameObject& o) { o.AddComponent<DestroyThisObject>(); }, 5.0f, true},
        LifetimeCase{"DisableAfterSecondsSwitchesOffAfter4s",
                     [](engine::GameObject& o) { o.AddComponent<DisableAfterSeconds>(); }, 4.0f, false},
        LifetimeCase{"DeactivateOnEnableSwitchesOffAfter1s",
                     [](engine::GameObject& o) { o.AddComponent<DeactivateAtEndOfAnimation>()->deactivateOnEnable = true; },
                     1.0f, false}),
    CaseName());

TEST_F(Lifetime, DeactivateOnEnableRunsAgainOnEveryEnable) {
    Carrier([](engine::GameObject& o) { o.AddComponent<DeactivateAtEndOfAnimation>()->deactivateOnEnable = true; });
    Seconds(1.2f);
    ASSERT_FALSE(carrier->activeSelf());
    // The delay must start afresh from this point. The object is still on 0.8 s later and off at
    // 1.2 s, just as it was the first time.
    carrier->SetActive(true);
    Seconds(0.8f);
    EXPECT_TRUE(carrier->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(carrier->activeSelf());
}

TEST_F(Lifetime, WithoutTheFlagTheObjectStaysOn) {
    Carrier([](engine::GameObject& o) { o.AddComponent<DeactivateAtEndOfAnimation>(); });
    // Three times the one-second delay, so a timer started in spite of the unset flag would have
    // run out.
    Seconds(3.0f);
    EXPECT_TRUE(carrier->activeSelf());
}

TEST_F(Lifetime, AnAnimationEventCanSwitchTheObjectOffByName) {
    Carrier([](engine::GameObject& o) { o.AddComponent<DeactivateAtEndOfAnimation>(); });
    Frames(1);
    // The method is looked up by its text, so renaming it breaks such callers without a compile
    // error. It acts at once: the object is off with no further frame.
    EXPECT_TRUE(carrier->GetComponent<DeactivateAtEndOfAnimation>()->CallMethod("DeactivateGameObject"));
    EXPECT_FALSE(carrier->activeSelf());
}

}  // namespace
