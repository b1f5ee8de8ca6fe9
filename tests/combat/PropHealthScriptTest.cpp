/*
 * Covers the health of breakable props, from the starting value worked out by kind and skill level
 * to the break that hides, bursts and later removes them. The table tests call StartHealth
 * directly. The others use Build to hang a prop under an offset holder, run one frame so that it
 * starts, and then strike it with DamageProp. Handles to the root and the script let them see when
 * the objects are gone, and a static counter records the burst effects.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/PropHealthScript.h"
#include "data/SceneNames.h"
#include "data/Skill_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "support/CaseName.h"

namespace {

// One row: the prop kind, the level stored for it, and the health StartHealth must return.
struct StartCase {
    const char* name;
    UpgradableProps kind;
    int level;
    int expected;
};

class PropStartHealthTest : public CombatFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(PropStartHealthTest, HealthIsRaisedByTheKindsSkillLevel) {
    const StartCase& c = GetParam();
    // All three kinds get the same level, so the result depends on the kind picking its base value
    // and not on which array was filled.
    Skill_Data::_baricadeDefault[0] = c.level;
    Skill_Data::_watchPostDefault[0] = c.level;
    Skill_Data::_turretDefault[0] = c.level;
    // 77 stands for the health the prop was built with; only the none kind hands it back, the
    // others replace it.
    EXPECT_EQ(PropHealthScript::StartHealth(c.kind, 77), c.expected);
}

// Each level adds a fifth of the base: a barricade at level 2 is 1000 + 2 * 200 = 1400, a turret
// at level 3 is 20 + 3 * 4 = 32.
INSTANTIATE_TEST_SUITE_P(Cases, PropStartHealthTest,
                         ::testing::Values(StartCase{"Barricade0", UpgradableProps::Barricade, 0, 1000},
                                           StartCase{"Barricade1", UpgradableProps::Barricade, 1, 1200},
                                           StartCase{"Barricade2", UpgradableProps::Barricade, 2, 1400},
                                           StartCase{"Barricade3", UpgradableProps::Barricade, 3, 1600},
                                           StartCase{"WatchTower0", UpgradableProps::WatchTower, 0, 300},
                                           StartCase{"WatchTower1", UpgradableProps::WatchTower, 1, 360},
                                           StartCase{"WatchTower2", UpgradableProps::WatchTower, 2, 420},
                                           StartCase{"WatchTower3", UpgradableProps::WatchTower, 3, 480},
                                           StartCase{"Turret0", UpgradableProps::Turret, 0, 20},
                                           StartCase{"Turret1", UpgradableProps::Turret, 1, 24},
                                           StartCase{"Turret2", UpgradableProps::Turret, 2, 28},
                                           StartCase{"Turret3", UpgradableProps::Turret, 3, 32},
                                           StartCase{"NoneKeepsItsBuiltValue", UpgradableProps::none, 3, 77}),
                         CaseName());

// A prop hanging under a holder, with its health on a child of its root and a burst effect.
class PropHealthTest : public CombatFixture {
protected:
    static constexpr const char* kBurst = "PropBurstForTest";

    void SetUp() override {
        CombatFixture::SetUp();
        // The counter is static because the prefab's lambda captures nothing, so it outlives a
        // test and has to be cleared before each one.
        bursts = 0;
        engine::Prefab::Register(kBurst, [] {
            ++bursts;
            return engine::GameObject::Create("Burst");
        });
    }
    // Leaving out the root or the effect gives the incomplete set-ups that the last two tests
    // need.
    void Build(UpgradableProps kind, bool withRoot = true, bool withEffect = true) {
        Load(SceneNames::kSinglePlayer, [=, this] {
            engine::GameObject* holder = engine::GameObject::Create("Placer");
            holder->transform().position({5.0f, 0.0f, 0.0f});
            engine::GameObject* prop = engine::GameObject::Create("Barricade");
            prop->transform().SetParent(&holder->transform(), false);
            // Under the holder at x 5 the prop stands at world (6, 0, 2), which the start must
            // keep when it detaches the root.
            prop->transform().localPosition({1.0f, 0.0f, 2.0f});
            engine::GameObject* part = engine::GameObject::Create("Planks");
            part->transform().SetParent(&prop->transform(), false);
            auto* script = part->AddComponent<PropHealthScript>();
            script->upgradable = kind;
            // Survives the start only for the none kind; a barricade or turret gets its health
            // from its skill level instead.
            script->health = 50;
            if (withRoot) script->gameObjRoot = prop;
            if (withEffect) script->explosionDestroyed = engine::Prefab(kBurst);
            root = prop;
            props = script;
        });
        // Detaching the root and setting the health happen at the start, so they are done once
        // this frame has run.
        Frames(1);
    }
    static inline int bursts = 0;
    engine::Handle<engine::GameObject> root;
    engine::Handle<PropHealthScript> props;
};

TEST_F(PropHealthTest, OnStartTheRootLeavesItsParentWhereItStands) {
    Build(UpgradableProps::Barricade);
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(root->transform().position().x, 6.0f);
    EXPECT_FLOAT_EQ(root->transform().position().z, 2.0f);
    EXPECT_EQ(props->health, 1000);
}

TEST_F(PropHealthTest, DamageBelowTheHealthOnlyLowersIt) {
    Build(UpgradableProps::none);
    // 50 - 49 leaves 1, the last value at which the prop still stands.
    props->DamageProp(49);
    EXPECT_EQ(props->health, 1);
    EXPECT_FALSE(props->destroyed);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(bursts, 0);
}

TEST_F(PropHealthTest, BrokenItBurstsOnceHidesAtOnceAndGoesHalfASecondLater) {
    Build(UpgradableProps::none);
    // Exactly zero already breaks it.
    props->DamageProp(50);
    EXPECT_TRUE(props->destroyed);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(bursts, 1);
    engine::GameObject* burst = engine::GameObject::Find("Burst");
    ASSERT_NE(burst, nullptr);
    // The burst appears where the prop stood, not at the origin.
    EXPECT_FLOAT_EQ(burst->transform().position().x, 6.0f);
    props->DamageProp(10);
    EXPECT_EQ(props->health, -10);  // later blows lower it further, nothing more happens
    EXPECT_EQ(bursts, 1);
    // The root is hidden at once but destroyed after half a second: at 0.4 s the handle is still
    // valid, and ten more frames bring it to 0.6 s.
    Frames(20, 0.02);  // 0.4 s
    EXPECT_TRUE(root);
    Frames(10, 0.02);
    EXPECT_FALSE(root);
}

TEST_F(PropHealthTest, EndlessBlowsNeverWrapTheHealthRound) {
    Build(UpgradableProps::none);
    props->DamageProp(2'000'000'000);
    // The first blow leaves -1,999,999,950. Subtracting as much again would pass the lower end of
    // 32 bits and could come out as a positive 294,967,346, so the health has to stop short of
    // that.
    props->DamageProp(2'000'000'000);
    EXPECT_LT(props->health, 0);
    EXPECT_EQ(bursts, 1);
}

TEST_F(PropHealthTest, WithoutARootItWarnsAndBreaksNothing) {
    Build(UpgradableProps::Turret, false);
    // The skill level is still applied without a root; 20 is the turret's value at level 0.
    EXPECT_EQ(props->health, 20);
    props->DamageProp(30);
    EXPECT_TRUE(props->destroyed);
    // Without a root the prop still counts as destroyed, but no effect is spawned.
    EXPECT_EQ(bursts, 0);
    EXPECT_EQ(warnings.size(), 1u);  // once, at start, not again at the break
}

TEST_F(PropHealthTest, WithoutItsEffectItStillVanishes) {
    Build(UpgradableProps::none, true, false);
    props->DamageProp(60);
    // A missing effect costs one warning and must not keep the root from being hidden.
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
