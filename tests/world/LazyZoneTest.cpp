/*
 * Checks the zone that creeps towards the player in Lazy Mode. Zone builds the scene with a scene
 * manager and walkers of given speeds, then runs a frame so the components have started. The tests
 * report entries and exits by calling the trigger handlers directly, and then let time pass,
 * because the zone acts on its contents only at its half-second checks. Zombies inside set its
 * speed, a player's collider inside asks for the menu, and a static counter records the menu
 * loads.
 */
#include <gtest/gtest.h>

#include "ZombieScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "platform/physics/BoxCollider.h"
#include "support/CaseName.h"
#include "world/Walking_13.h"
#include "world/ZoneManager_LazyMode.h"

namespace {

// A Lazy Mode fight with its zone at z 20, the scene manager, and a menu scene that counts its loads.
class LazyZone : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        // The counter is static so that the scene callback can use it without a capture, which
        // also means it has to be cleared for each test.
        menuLoads = 0;
        engine::SceneManager::RegisterScene(SceneNames::kMenu, [](engine::Scene&) { ++menuLoads; });
    }
    void TearDown() override {
        Utility_MasterClass::scopedWeapon = false;
        ZombieScene::TearDown();
    }
    void Zone(bool scoped, std::vector<float> zombieSpeeds = {}) {
        // Must be set before the fight loads: the zone picks its starting z from it.
        Utility_MasterClass::scopedWeapon = scoped;
        Fight(SceneNames::kLazyMode, [this, zombieSpeeds] {
            engine::GameObject::Create("Scenes")->AddComponent<Scene_Manager>();
            engine::GameObject* object = engine::GameObject::Create("Zone");
            object->transform().position({3.0f, 1.0f, 20.0f});
            zone = object->AddComponent<ZoneManager_LazyMode>();
            for (float speed : zombieSpeeds) {
                Zombie_Manager_Script* walker = Zombie({0.0f, 0.0f, 40.0f});
                // Each walker gets its own speed, so a test can tell from the zone's speed which
                // zombie was followed.
                walker->GetComponent<Walking_13>()->movementForce = speed;
                zombies.emplace_back(walker);
            }
        });
        // Lets the zone take its starting place and make its first check while nothing has been
        // reported inside it yet.
        Frames(1);
    }
    void Enters(const engine::Handle<Zombie_Manager_Script>& walker) {
        zone->OnTriggerEnter(*walker->gameObject().GetComponentInChildren<engine::Collider>());
    }
    // A collider of the player's: its own object carries the player's tag.
    engine::Collider& PlayerCollider(const char* name) {
        engine::GameObject* part = engine::GameObject::Create(name);
        part->tag(ZoneManager_LazyMode::kPlayerTag);
        return *part->AddComponent<engine::BoxCollider>();
    }
    // Adding a half rounds to the nearest frame before the cast cuts off the fraction. So 0.52 s
    // gives 26 frames even if the float division comes out slightly under 26.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02); }

    // The zone looks at what stands in it every half second, the first time as the fight starts.
    static constexpr float kPastNextCheck = 0.52f;
    static inline int menuLoads = 0;
    engine::Handle<ZoneManager_LazyMode> zone;
    std::vector<engine::Handle<Zombie_Manager_Script>> zombies;
};

// The anonymous namespace keeps this apart from the struct of the same name in
// LazyFieldStartTest.cpp, which has other fields.
struct StartCase {
    const char* name;
    bool scoped;
    float z;
};

class LazyZoneStart : public LazyZone, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LazyZoneStart, StandsAtFiveUnlessTheWeaponIsScoped) {
    Zone(GetParam().scoped);
    const engine::Vector3 at = zone->transform().position();
    EXPECT_FLOAT_EQ(at.z, GetParam().z);
    EXPECT_FLOAT_EQ(at.x, 3.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, LazyZoneStart,
                         ::testing::Values(StartCase{"UnscopedStartsAtFive", false, 5.0f},
                                           StartCase{"ScopedKeepsItsPlace", true, 20.0f}),
                         CaseName());

TEST_F(LazyZone, AZombieInsidePushesItBackAtItsWalkingSpeed) {
    // The scoped weapon keeps the zone at z 20, which leaves it room to move before it reaches
    // zero.
    Zone(true, {3.0f});
    Enters(zombies[0]);
    Seconds(kPastNextCheck);
    EXPECT_FLOAT_EQ(zone->movementSpeed, 3.0f);
    // Measured only after the check has set the speed. One second at speed 3 then moves it by 3,
    // and the tolerance of 0.1 allows for a frame or so of 0.06 each.
    const float from = zone->transform().position().z;
    Seconds(1.0f);
    EXPECT_NEAR(zone->transform().position().z, from - 3.0f, 0.1f);
}

TEST_F(LazyZone, TheLastZombieInTheListSetsThePace) {
    Zone(true, {1.0f, 4.0f});
    Enters(zombies[0]);
    Enters(zombies[1]);
    Seconds(kPastNextCheck);
    // The pace is the 4 of the walker that entered last, not the sum of 5 or the 1 of the first.
    EXPECT_FLOAT_EQ(zone->movementSpeed, 4.0f);
}

TEST_F(LazyZone, AnEmptyZoneStops) {
    Zone(true, {3.0f});
    Enters(zombies[0]);
    Frames(1, 0.02);
    zone->OnTriggerExit(*zombies[0]->gameObject().GetComponentInChildren<engine::Collider>());
    // Long enough to reach the check after the exit, which finds no zombie and sets the speed to
    // zero.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(zone->movementSpeed, 0.0f);
}

TEST_F(LazyZone, TouchingThePlayerLoadsTheMenuOnce) {
    Zone(true);
    // Two of the player's colliders stand in the zone, checked again every half second.
    zone->OnTriggerEnter(PlayerCollider("Body"));
    zone->OnTriggerEnter(PlayerCollider("Head"));
    Seconds(kPastNextCheck);
    EXPECT_EQ(Scene_Manager::activeSceneName, SceneNames::kMenu);
    // Time for several more half-second checks, so a request repeated for the second collider or
    // at a later check would raise the counter above one.
    Seconds(2.0f);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), SceneNames::kMenu);
}

TEST_F(LazyZone, AtZeroItNoLongerLooks) {
    Zone(true, {3.0f});
    engine::Vector3 at = zone->transform().position();
    // Zero itself already counts as arrived. Both a zombie and the player are then reported
    // inside, and neither may have an effect.
    at.z = 0.0f;
    zone->transform().position(at);
    Enters(zombies[0]);
    zone->OnTriggerEnter(PlayerCollider("Body"));
    Seconds(1.0f);
    EXPECT_FALSE(zone->menuRequested);
    EXPECT_FLOAT_EQ(zone->movementSpeed, 0.0f);
    EXPECT_EQ(menuLoads, 0);
}

}  // namespace
