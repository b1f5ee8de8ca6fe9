#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ZombieScene.h"
#include "combat/PropHealthScript.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/ZombieKinds.h"
#include "scenes/ZombieLayers.h"
#include "support/CaseName.h"
#include "world/Walking_13.h"

namespace {

constexpr float kStep = 0.02f;

// A lit field with the player at the origin, a floor and zombies of the test's choice, run at
// the fixed step headless.
class ZombieFieldTest : public ZombieScene {
protected:
    void Field(std::function<void()> zombies) {
        Fight(SceneNames::kHardCore, [zombies] {
            engine::GameObject* floor = engine::GameObject::Create("Floor");
            floor->tag("Floor");
            floor->transform().position({0.0f, -0.5f, 0.0f});
            floor->AddComponent<engine::BoxCollider>()->size({200.0f, 1.0f, 200.0f});
            zombies();
        });
    }
    static engine::GameObject* Crate(engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject* crate = engine::GameObject::Create("Crate");
        crate->tag("Prop");
        crate->layer(ZombieLayers::kProp);
        crate->transform().position(at);
        crate->AddComponent<engine::BoxCollider>()->size(size);
        auto* health = crate->AddComponent<PropHealthScript>();
        health->gameObjRoot = crate;
        health->health = 100000;
        return crate;
    }
    static engine::Vector3 Hips(const Zombie_Manager_Script& zombie) { return zombie.transform().GetChild(0)->position(); }
    // The lowest point of any limb, and whether every limb's pose is a number.
    static void Limbs(const Zombie_Manager_Script& zombie, float& lowest, bool& finite) {
        std::vector<engine::Rigidbody*> bodies;
        zombie.gameObject().GetComponentsInChildren<engine::Rigidbody>(bodies);
        for (engine::Rigidbody* body : bodies) {
            const engine::Vector3 p = body->position();
            finite = finite && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
            lowest = std::min(lowest, p.y);
        }
    }
};

struct KindCase {
    const char* name;
    ZombieType type;
};

class EveryKind : public ZombieFieldTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EveryKind, WalksToThePlayerUprightAndNeverThroughTheFloor) {
    const ZombieType type = GetParam().type;
    Field([this, type] { zombie = Zombie({3.0f, ZombiePrefab::HipsHeight(type), 16.0f}, type); });
    const engine::Vector3 start = Hips(*zombie);
    float lowest = 100.0f;
    bool finite = true;
    for (int i = 0; i < 250; ++i) {  // five seconds
        Frames(1, kStep);
        Limbs(*zombie, lowest, finite);
    }
    const engine::Vector3 end = Hips(*zombie);
    const float covered = engine::Vector3::Distance({start.x, 0, start.z}, {0, 0, 0}) -
                          engine::Vector3::Distance({end.x, 0, end.z}, {0, 0, 0});
    EXPECT_TRUE(finite);
    EXPECT_GT(covered, 0.8f * 2.0f * 5.0f);  // about movementForce x t
    EXPECT_LT(covered, 1.2f * 2.0f * 5.0f);
    EXPECT_GT(end.y, 0.8f * ZombiePrefab::HipsHeight(type));
    EXPECT_GT(zombie->transform().GetChild(2)->position().y, end.y);  // the head stays above the hips
    EXPECT_GT(lowest, -0.15f);
}

// Every kind bites: a template's strength is its kind's, and the tier is added once at creation.
TEST_P(EveryKind, BitesWithItsKindsStrengthPlusTheTier) {
    const ZombieType type = GetParam().type;
    Player_Data::Tier(3);
    Field([this, type] { zombie = Zombie({3.0f, ZombiePrefab::HipsHeight(type), 16.0f}, type); });
    EXPECT_GT(ZombieKinds::Of(type).damage, 0);
    EXPECT_EQ(zombie->damageInfliction, ZombieKinds::Of(type).damage + 3);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind,
                         ::testing::Values(KindCase{"Walker", ZombieType::Walker}, KindCase{"Baller", ZombieType::Baller},
                                           KindCase{"Shooter", ZombieType::Shooter},
                                           KindCase{"Bomber", ZombieType::Bomber}, KindCase{"Flier", ZombieType::Flier},
                                           KindCase{"MenuZombie", ZombieType::MenuZombie},
                                           KindCase{"Speeder", ZombieType::Speeder}),
                         CaseName());

// A crate across the walker's straight line: the body never crosses it, and the path finder
// strikes it.
TEST_F(ZombieFieldTest, AWalkerNeverPassesThroughACrateInItsWayAndStrikesIt) {
    engine::Handle<PropHealthScript> health;
    Field([this, &health] {
        zombie = Zombie({0.6f, 1.0f, 14.0f});
        health = Crate({0.85f, 0.6f, 8.0f}, {1.0f, 1.2f, 1.0f})->GetComponent<PropHealthScript>();
    });
    bool inside = false;
    for (int i = 0; i < 500; ++i) {  // ten seconds
        Frames(1, kStep);
        const engine::Vector3 hips = Hips(*zombie);
        inside = inside || (hips.x > 0.35f && hips.x < 1.35f && std::abs(hips.z - 8.0f) < 0.5f);
    }
    EXPECT_FALSE(inside);
    EXPECT_LT(health->health, 100000);
}

// A crate across the walker's way, off to one side or dead ahead: the path finder strikes it
// and side-steps, the body follows it round and comes out on the player's side in time.
struct CrateCase {
    const char* name;
    float crateX;  // the walker comes along z from +14 to the player at the origin
};

class CrateInTheWay : public ZombieFieldTest, public ::testing::WithParamInterface<CrateCase> {};

TEST_P(CrateInTheWay, TheWalkerGetsRoundItToThePlayersSide) {
    constexpr float kCrateZ = 8.0f;
    constexpr float kSeconds = 8.0f;
    const float crateX = GetParam().crateX;
    Field([this, crateX] {
        zombie = Zombie({0.0f, 1.0f, 14.0f});
        Crate({crateX, 0.6f, kCrateZ}, {1.0f, 1.2f, 1.0f});
    });
    bool inside = false;
    bool round = false;
    float lowest = 100.0f;
    bool finite = true;
    for (int i = 0; i < static_cast<int>(kSeconds / kStep) && !round; ++i) {
        Frames(1, kStep);
        const engine::Vector3 hips = Hips(*zombie);
        inside = inside || (std::abs(hips.x - crateX) < 0.5f && std::abs(hips.z - kCrateZ) < 0.5f);
        round = hips.z < kCrateZ - 1.0f;
        Limbs(*zombie, lowest, finite);
    }
    EXPECT_TRUE(round);
    EXPECT_FALSE(inside);
    EXPECT_TRUE(finite);
    EXPECT_GT(Hips(*zombie).y, 0.6f);  // it walked round, upright, not over the crate
}

INSTANTIATE_TEST_SUITE_P(Sides, CrateInTheWay,
                         ::testing::Values(CrateCase{"ToTheWalkersLeft", 0.5f}, CrateCase{"DeadAhead", 0.0f},
                                           CrateCase{"ToTheWalkersRight", -0.5f}),
                         CaseName());

TEST_F(ZombieFieldTest, AKilledZombieGoesLimpLiesStillAndIsGoneSixSecondsLater) {
    Field([this] { zombie = Zombie({0.0f, 1.0f, 12.0f}); });
    Frames(50, kStep);
    zombie->ReduceHealth(1000);
    Frames(150, kStep);  // three seconds
    ASSERT_TRUE(zombie);
    EXPECT_LT(Hips(*zombie).y, 0.45f);
    Frames(100, kStep);
    // The limp body lies still; only its path finder still wanders toward the player.
    for (int limb = 0; limb < 3; ++limb)
        EXPECT_LT(zombie->transform().GetChild(limb)->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.5f);
    Frames(60, kStep);
    EXPECT_FALSE(zombie);
}

// A hash of every limb's pose after a seeded run of zombies of every kind.
class SeededField : public ZombieFieldTest {
protected:
    std::uint64_t Run() {
        engine::Random::InitState(1234);
        std::vector<engine::Handle<Zombie_Manager_Script>> all;
        Field([&all] {
            for (int i = 0; i < ZombieKinds::kCount; ++i) {
                const ZombieType type = ZombieKinds::All()[i].type;
                const float x = engine::Random::Range(-6.0f, 6.0f);
                all.emplace_back(Zombie({x, ZombiePrefab::HipsHeight(type), 12.0f + 1.5f * i}, type));
            }
        });
        Frames(200, kStep);
        std::uint64_t hash = 1469598103934665603ull;
        for (const auto& z : all) {
            std::vector<engine::Rigidbody*> bodies;
            z->gameObject().GetComponentsInChildren<engine::Rigidbody>(bodies);
            for (engine::Rigidbody* body : bodies) {
                const engine::Vector3 p = body->position();
                const engine::Quaternion q = body->rotation();
                const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
                for (float v : values) {
                    std::uint32_t bits;
                    std::memcpy(&bits, &v, sizeof bits);
                    hash = (hash ^ bits) * 1099511628211ull;
                }
            }
        }
        return hash;
    }
};

TEST_F(SeededField, TwoRunsWithOneSeedGiveTheSamePoses) {
    const std::uint64_t first = Run();
    TearDown();
    SetUp();
    EXPECT_EQ(Run(), first);
}

}  // namespace
