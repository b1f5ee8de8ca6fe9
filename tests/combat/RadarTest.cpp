/*
 * Checks the two moving parts of the radar: a rig that follows the player from above, and blips
 * that follow single zombies. Radar loads a scene with the avatar, the rig and one zombie whose
 * hips are offset from its root. Tests then move or destroy these objects, run frames and read
 * positions. Blips are created by each test and held by handle, since several of them are expected
 * to destroy themselves.
 */
#include <gtest/gtest.h>

#include "AvatarScene.h"
#include "CombatFixture.h"
#include "combat/RadarFollowPlayer.h"
#include "combat/RadarPoint_Script.h"
#include "data/SceneNames.h"
#include "platform/physics/Rigidbody.h"
#include "world/Zombie_Manager_Script.h"

namespace {

class RadarTest : public CombatFixture {
protected:
    void Radar() {
        Load(SceneNames::kHardCore, [this] {
            avatar.Build();
            engine::GameObject* rigObject = engine::GameObject::Create("Radar Rig");
            // The height the rig has to keep; only x, z and the rotation come from the player.
            rigObject->transform().position({0.0f, 60.0f, 0.0f});
            engine::GameObject* follower = engine::GameObject::Create("Radar Follow");
            follower->transform().SetParent(&rigObject->transform(), false);
            // A child off the rig's height must not lift the rig frame after frame.
            follower->transform().localPosition({0.0f, 2.0f, 0.0f});
            follower->AddComponent<RadarFollowPlayer>();
            rig = rigObject;
            engine::GameObject* zombieObject = engine::GameObject::Create("Zombie");
            zombie = zombieObject->AddComponent<Zombie_Manager_Script>();
            engine::GameObject* hips = engine::GameObject::Create("Hips");
            hips->transform().SetParent(&zombieObject->transform(), false);
            // Offset from the zombie's root at the origin, so a blip that followed the root
            // instead of the hips would be caught.
            hips->transform().localPosition({4.0f, 1.0f, -7.0f});
            auto* hipsBody = hips->AddComponent<engine::Rigidbody>();
            // A kinematic body is not moved by gravity, so the hips stay at the position the blip
            // is compared with.
            hipsBody->isKinematic(true);
            zombie->zombieHips = hipsBody;
        });
    }
    RadarPoint_Script* Blip() {
        return engine::GameObject::Create("Blip")->AddComponent<RadarPoint_Script>();
    }

    AvatarScene avatar;
    engine::Handle<engine::GameObject> rig;
    engine::Handle<Zombie_Manager_Script> zombie;
};

TEST_F(RadarTest, RigFollowsThePlayerAtItsOwnHeightAndTurnsWithIt) {
    Radar();
    avatar.rig->transform().position({5.0f, 0.0f, 9.0f});
    avatar.rig->transform().rotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    // Several frames let a repeated error add up: a lift of 2 per frame would put the rig at 80.
    Frames(10);
    const engine::Vector3 at = rig->transform().position();
    EXPECT_FLOAT_EQ(at.x, 5.0f);
    EXPECT_FLOAT_EQ(at.y, 60.0f);
    EXPECT_FLOAT_EQ(at.z, 9.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(rig->transform().rotation(), avatar.avatar->GetRotation()), 0.0f, 0.01f);
}

TEST_F(RadarTest, BlipFollowsItsZombiesHipsAtTheBlipHeight) {
    Radar();
    engine::Handle<RadarPoint_Script> blip = Blip();
    blip->MakeRadarPointTarget(&zombie->gameObject());
    Frames(2);
    ASSERT_TRUE(blip);
    const engine::Vector3 at = blip->transform().position();
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    // The hips are at y 1, but the blip replaces that with its own fixed height.
    EXPECT_FLOAT_EQ(at.y, RadarPoint_Script::kBlipHeight);
    EXPECT_FLOAT_EQ(at.z, -7.0f);
}

TEST_F(RadarTest, BlipGivenSomethingThatIsNoZombieGoesAtOnce) {
    Radar();
    engine::Handle<RadarPoint_Script> blip = Blip();
    blip->MakeRadarPointTarget(&avatar.avatar->gameObject());
    // The null target comes while the blip is already on its way out and must be harmless too.
    blip->MakeRadarPointTarget(nullptr);
    Frames(1);
    EXPECT_FALSE(blip);
}

TEST_F(RadarTest, BlipGoesTheFrameAfterItsZombie) {
    Radar();
    engine::Handle<RadarPoint_Script> blip = Blip();
    blip->MakeRadarPointTarget(&zombie->gameObject());
    Frames(2);
    engine::Object::Destroy(&zombie->gameObject());
    // The zombie goes during this frame while the blip is still there; the blip finds its target
    // missing on the next frame and removes itself.
    Frames(1);
    EXPECT_TRUE(blip);
    Frames(1);
    EXPECT_FALSE(blip);
}

}  // namespace
