#include <gtest/gtest.h>

#include <string>

#include "FightSceneFixture.h"
#include "combat/Bullet_Properties.h"
#include "data/SceneNames.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "scenes/BulletPrefab.h"
#include "scenes/PlayerRigPrefab.h"
#include "support/CaseName.h"

namespace {

// A shot from the middle of HardCore's platform at a point of the ground below, that far from the
// platform's middle down the field (-z): it clears the deck's edge and reaches the field. (Nearer
// than about 40 units the deck itself is in the way: the player steps to its edge.)
struct ShotCase {
    const char* name;
    float outAlongTheField;
};

class HardCorePlatform : public FightSceneFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(HardCorePlatform, AShotFromThePlatformAtTheGroundBelowIsNotStoppedByItsEdge) {
    Player_Data::Tier(11);
    Player_Data::_powerCoresDefault = 11;
    LoadFight(SceneNames::kHardCore);
    Frames(15, 1.0 / 30.0);
    engine::GameObject* rig = engine::GameObject::Find(PlayerRigPrefab::kName);
    ASSERT_NE(rig, nullptr);
    const engine::Vector3 eye = PlayerRigPrefab::PartsOf(*rig).viewCamera->transform().position();
    ASSERT_GT(eye.y, 19.0f) << "the player stands up on the platform";

    // The mask the player's bullets cast with.
    engine::GameObject* bullet = engine::Instantiate(engine::Prefab(BulletPrefab::kName));
    ASSERT_NE(bullet, nullptr);
    const engine::LayerMask shots = bullet->GetComponent<Bullet_Properties>()->rayLayer;

    const engine::Vector3 target{eye.x, 0.0f, eye.z - GetParam().outAlongTheField};
    const engine::Vector3 way = target - eye;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(eye, way.normalized(), hit, way.magnitude() + 1.0f, shots.value,
                                         engine::QueryTriggerInteraction::Ignore));
    // The field's own walls and houses may stand in the way; the platform never does.
    engine::GameObject* stoppedBy = hit.gameObject();
    ASSERT_NE(stoppedBy, nullptr);
    EXPECT_NE(stoppedBy->transform().root()->gameObject().name(), "HardCorePlatform")
        << "stopped at " << stoppedBy->name() << ", " << hit.point.y << " up";
    EXPECT_LT(hit.point.y, 5.0f) << "stopped at " << stoppedBy->name() << ", " << hit.point.y << " up";
}

INSTANTIATE_TEST_SUITE_P(Distances, HardCorePlatform,
                         ::testing::Values(ShotCase{"SixtyUnitsOut", 60.0f}, ShotCase{"NinetyUnitsOut", 90.0f},
                                           ShotCase{"HundredAndFortyUnitsOut", 140.0f}),
                         CaseName());

}  // namespace
