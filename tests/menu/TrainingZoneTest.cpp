/*
 * Checks the menu's training area in three parts: the zombie spawner by itself, the trigger volume
 * that arms the player and switches the spawner on, and the footsteps that fall silent while
 * weapons are held. Each test builds a small scene inside the load callback, steps it at 60 frames
 * a second and reads the components' public fields. Build has to come first, because it fills the
 * handles that the tests use. Timed checks sit a few frames before or after the moment of
 * interest, so that rounding of the frame time does not decide them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadoutFixture.h"
#include "combat/AvatarScene.h"
#include "combat/CameraVRLook.h"
#include "combat/HolderScene.h"
#include "combat/PlayOneShoot.h"
#include "data/SceneNames.h"
#include "menu/MenuTrainingZombieSpawner.h"
#include "menu/MenuWalk.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "scenes/TrainingZombiePrefab.h"
#include "support/CaseName.h"
#include "world/Zombie_Manager_Script.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The spawner with its points 10 units ahead, and training zombies already standing if asked.
class TrainingSpawnerTest : public LoadoutFixture {
protected:
    // Point i stands at x = -2 + 4i, so two points give -2 and 2. The standing zombies are placed
    // directly at z = 20, beyond the points, so they count as heads without raising the spawner's
    // own instantiated number.
    void Build(int points, int standing = 0) {
        // The prefab has to be registered before the load, since the callback already instantiates
        // it by name.
        TrainingZombiePrefab::Register();
        Scene_Manager::activeSceneName = SceneNames::kMenu;
        Load(SceneNames::kMenu, [this, points, standing] {
            GameObject* object = GameObject::Create("Training Spawner");
            auto* made = object->AddComponent<MenuTrainingZombieSpawner>();
            made->Zombie = engine::Prefab(TrainingZombiePrefab::kName);
            for (int i = 0; i < points; ++i) {
                GameObject* point = GameObject::Create("Spawn Point");
                point->transform().SetParent(&object->transform(), false);
                point->transform().position({-2.0f + 4.0f * static_cast<float>(i), 0.0f, 10.0f});
            }
            for (int i = 0; i < standing; ++i)
                engine::Instantiate(engine::Prefab(TrainingZombiePrefab::kName), {3.0f * static_cast<float>(i), 0, 20},
                                    engine::Quaternion::identity());
            spawner = made;
        });
    }
    int Heads() const { return GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag); }
    // Goes from each tagged head up to the zombie that owns it. A head without such a parent is
    // left out, so this list can be shorter than Heads().
    std::vector<Zombie_Manager_Script*> Zombies() const {
        std::vector<Zombie_Manager_Script*> all;
        for (GameObject* head : GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag))
            if (auto* z = head->GetComponentInParent<Zombie_Manager_Script>()) all.push_back(z);
        return all;
    }

    engine::Handle<MenuTrainingZombieSpawner> spawner;
};

// 300 frames are 5 seconds, long enough for several two-second counts if the spawner were running.
TEST_F(TrainingSpawnerTest, StaysQuietUntilSpawningIsSwitchedOn) {
    Build(2);
    Frames(300);
    EXPECT_EQ(Heads(), 0);
    EXPECT_EQ(spawner->instantiated, 0);
}

// Counting and spawning take separate frames: the first only sets the instantiate flag from a
// count of zero, and the second acts on it. Tests that want one zombie therefore run at least two
// frames.
TEST_F(TrainingSpawnerTest, TheFirstCountComesInTheFirstFrameAndTheFirstZombieInTheSecond) {
    Build(2);
    spawner->dontSpown = false;
    Frames(1);
    EXPECT_EQ(Heads(), 0);
    EXPECT_TRUE(spawner->instantiate);
    EXPECT_EQ(spawner->zombieNumber, 0);
    Frames(1);
    EXPECT_EQ(Heads(), 1);
    EXPECT_EQ(spawner->instantiated, 1);
}

TEST_F(TrainingSpawnerTest, OneZombieEveryTwoSecondsUntilTwoStand) {
    Build(2);
    spawner->dontSpown = false;
    Frames(114);  // 1.9 s
    EXPECT_EQ(spawner->instantiated, 1);
    Frames(12);  // 2.1 s: the second count found one standing, so one more came
    EXPECT_EQ(spawner->instantiated, 2);
    // These 6 seconds end at frame 486, or 8.1 s, so the counts near 4, 6 and 8 s all have to
    // decline.
    Frames(360);  // two stand at every later count
    EXPECT_EQ(spawner->instantiated, 2);
    EXPECT_EQ(Heads(), 2);
}

// The zombies placed before spawning is switched on, and how many the spawner should add in its
// first two frames.
struct StandingCase {
    const char* name;
    int standing;
    int spawned;
};

class SpawnWhileStanding : public TrainingSpawnerTest, public ::testing::WithParamInterface<StandingCase> {};

TEST_P(SpawnWhileStanding, ComesOnlyWhileNoMoreThanTheAllowedOneIsCounted) {
    Build(2, GetParam().standing);
    spawner->dontSpown = false;
    Frames(2);
    EXPECT_EQ(spawner->instantiated, GetParam().spawned);
    // The sum also shows that the zombies already standing stay up: one standing and one spawned
    // must give two heads.
    EXPECT_EQ(Heads(), GetParam().standing + GetParam().spawned);
}

// The limit lies between one and two: a count of 1 still lets another zombie come, a count of 2
// does not.
INSTANTIATE_TEST_SUITE_P(Cases, SpawnWhileStanding,
                         ::testing::Values(StandingCase{"NoneStandingOneComes", 0, 1},
                                           StandingCase{"OneStandingASecondComes", 1, 1},
                                           StandingCase{"TwoStandingNoneComes", 2, 0}),
                         CaseName());

TEST_F(TrainingSpawnerTest, SwitchedOffItsZombiesDropDeadWithoutAScoreOrShards) {
    Build(2);
    spawner->dontSpown = false;
    // 130 frames are about 2.17 s, just past the second count, so both zombies are up before the
    // switch.
    Frames(130);
    ASSERT_EQ(Heads(), 2);
    const int shards = Player_Data::Shards();
    spawner->dontSpown = true;
    Frames(1);
    for (Zombie_Manager_Script* zombie : Zombies()) EXPECT_TRUE(zombie->alreadyDown);
    EXPECT_EQ(spawner->instantiated, 0);
    EXPECT_EQ(ScoringManager::timesToDisplayAnimation, 0);
    // Two more seconds pass before the balance is compared, so a reward paid late during the fall
    // would show too.
    Frames(120);
    EXPECT_EQ(Player_Data::Shards(), shards);
}

TEST_F(TrainingSpawnerTest, AHeadWithNoZombieAboveItIsPassedOver) {
    Build(2);
    spawner->dontSpown = false;
    Frames(2);
    // This object carries the head tag but has no parent, so the spawner's clean-up meets a head
    // that leads to no zombie and still has to bring down the real one.
    GameObject::Create("Loose Head")->tag(Zombie_Manager_Script::kHeadTag);
    spawner->dontSpown = true;
    Frames(1);
    ASSERT_EQ(Zombies().size(), 1u);
    EXPECT_TRUE(Zombies()[0]->alreadyDown);
    EXPECT_EQ(spawner->instantiated, 0);
}

TEST_F(TrainingSpawnerTest, WithoutSpawnPointsNothingComesAndOneWarningSaysWhy) {
    Build(0);
    // Cleared after the build, so that only warnings raised while the spawner runs are counted;
    // several counts in 5 seconds must still give just one.
    warnings.clear();
    spawner->dontSpown = false;
    Frames(300);
    EXPECT_EQ(Heads(), 0);
    EXPECT_EQ(spawner->instantiated, 0);
    EXPECT_EQ(warnings.size(), 1u);
}

// The zone's volume at the origin, the player 10 units off, the fire controls, the training
// canvas, the spawner and the menu's holder (put away at start).
class TrainingZoneTest : public LoadoutFixture {
protected:
    void Build() {
        // The slot is chosen before the load; the test that steps in expects this same slot 1 to
        // be active.
        Player_Data::PrimaryWeaponSlot(1);
        Scene_Manager::activeSceneName = SceneNames::kMenu;
        Load(SceneNames::kMenu, [this] {
            holder.Build();
            GameObject* controlsObject = GameObject::Create("Fire Controls");
            controlsObject->tag(ShootControllsActivityManager::kTag);
            controlsObject->AddComponent<ShootControllsActivityManager>();
            controls = controlsObject;
            GameObject* canvas = GameObject::Create("Training Canvas");
            canvas->tag(EnableMenuWeapons::kTrainingCanvasTag);
            GameObject* slider = GameObject::Create("Training Slider");
            slider->transform().SetParent(&canvas->transform(), false);
            slider->AddComponent<engine::Slider>();
            // The slider starts inactive under an active canvas, and Build never hands it to the
            // trigger, which has to find it by itself.
            slider->SetActive(false);
            trainingSlider = slider;
            spawner = GameObject::Create("Training Spawner")->AddComponent<MenuTrainingZombieSpawner>();

            GameObject* zone = GameObject::Create("Training Zone");
            auto* volume = zone->AddComponent<engine::BoxCollider>();
            // Centred on the origin, the volume reaches from -2 to 2 on each axis, so the player
            // at x = 10 starts well outside.
            volume->size({4.0f, 4.0f, 4.0f});
            volume->isTrigger(true);
            trigger = zone->AddComponent<EnableMenuWeapons>();

            GameObject* player = GameObject::Create("Player");
            player->tag(EnableMenuWeapons::kPlayerTag);
            player->transform().position({10.0f, 0.0f, 0.0f});
            auto* body = player->AddComponent<engine::Rigidbody>();
            body->useGravity(false);
            // A kinematic body without gravity stays where the test puts it, so only Walk moves
            // the player.
            body->isKinematic(true);
            player->AddComponent<engine::BoxCollider>();
            this->player = player;
        });
    }
    // Jumps straight to the place, then runs three frames so that the physics can notice the
    // overlap beginning or ending.
    void Walk(Vector3 to) {
        player->transform().position(to);
        Frames(3);
    }

    HolderScene holder;
    engine::Handle<GameObject> controls;
    engine::Handle<GameObject> trainingSlider;
    engine::Handle<GameObject> player;
    engine::Handle<MenuTrainingZombieSpawner> spawner;
    engine::Handle<EnableMenuWeapons> trigger;
};

TEST_F(TrainingZoneTest, OutsideTheControlsTheWeaponsAndTheSliderAreAwayAndNothingSpawns) {
    Build();
    Frames(2);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(holder.holder->gameObject().activeSelf());
    EXPECT_FALSE(trainingSlider->activeSelf());
    EXPECT_TRUE(spawner->dontSpown);
}

TEST_F(TrainingZoneTest, SteppingInArmsThePlayerAndSteppingOutPutsItAllAway) {
    Build();
    Frames(2);
    Walk({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_TRUE(ShootControllsActivityManager::Instance->readyToEngage);
    EXPECT_TRUE(holder.holder->gameObject().activeSelf());
    EXPECT_EQ(holder.ActiveSlot(), 1);
    EXPECT_TRUE(trainingSlider->activeSelf());
    EXPECT_EQ(trigger->cameraSlider.get(), trainingSlider->GetComponent<engine::Slider>());
    EXPECT_FALSE(spawner->dontSpown);

    Walk({10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(holder.holder->gameObject().activeSelf());
    EXPECT_FALSE(trainingSlider->activeSelf());
    EXPECT_TRUE(spawner->dontSpown);
}

TEST_F(TrainingZoneTest, OnlyThePlayerOpensTheZone) {
    Build();
    Frames(2);
    // The collider, the body and the move stay as in the test above, so the missing tag alone
    // keeps the zone shut.
    player->tag("Untagged");
    Walk({0.0f, 0.0f, 0.0f});
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_TRUE(spawner->dontSpown);
}

// The footsteps' player under a view rig whose walking the test sets, and the menu's holder.
class MenuWalkTest : public LoadoutFixture {
protected:
    void Build() {
        Scene_Manager::activeSceneName = SceneNames::kMenu;
        Load(SceneNames::kMenu, [this] {
            holder.Build();
            GameObject* rig = GameObject::Create("View Rig");
            view = rig->AddComponent<CameraVRLook>();
            GameObject* feet = GameObject::Create("Feet");
            feet->transform().SetParent(&rig->transform(), false);
            auto* sounds = feet->AddComponent<PlayOneShoot>();
            sounds->speaker = feet->AddComponent<engine::AudioSource>();
            // The steps use entries 1 and 2, left and right; the first entry only fills index 0.
            sounds->aditionalClips = {AvatarScene::Clip("clip0"), AvatarScene::Clip("left"), AvatarScene::Clip("right")};
            walk = feet->AddComponent<MenuWalk>();
            walk->weaponChanger = &holder.holder->gameObject();
        });
    }
    // The speed is written again before each frame, so every frame starts with it whatever the
    // view did to the field in the frame before.
    void WalkFor(int frames, float speed) {
        for (int i = 0; i < frames; ++i) {
            view->walkingSpeedExposed = speed;
            Frames(1);
        }
    }

    HolderScene holder;
    engine::Handle<CameraVRLook> view;
    engine::Handle<MenuWalk> walk;
};

TEST_F(MenuWalkTest, WalkingStepsEverySevenTenthsOfASecondFirstFootFirst) {
    Build();
    WalkFor(1, 1.0f);
    EXPECT_EQ(Played("left"), 1);
    EXPECT_EQ(Played("right"), 0);
    WalkFor(41, 1.0f);  // 0.7 s after the first step
    EXPECT_EQ(Played("right"), 0);
    // This ends at frame 44, which is 43 frames or about 0.72 s after the first step, so the
    // second foot has just come down.
    WalkFor(2, 1.0f);
    EXPECT_EQ(Played("right"), 1);
    WalkFor(44, 1.0f);
    EXPECT_EQ(Played("left"), 2);
    EXPECT_EQ(Played("right"), 1);
}

TEST_F(MenuWalkTest, StandingStillIsSilent) {
    Build();
    WalkFor(120, 0.0f);
    EXPECT_EQ(Played("left") + Played("right"), 0);
}

TEST_F(MenuWalkTest, HoldingTheWeaponsSilencesTheSteps) {
    Build();
    holder.holder->MenuEnableWeapons();
    WalkFor(120, 1.0f);
    EXPECT_EQ(Played("left") + Played("right"), 0);
    holder.holder->MenuDisableWeapons();
    // One frame is enough: the silent time leaves no wait behind, and the first foot leads again.
    WalkFor(1, 1.0f);
    EXPECT_EQ(Played("left"), 1);
}

}  // namespace
