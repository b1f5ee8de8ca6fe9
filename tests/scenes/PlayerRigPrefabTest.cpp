/*
 * Builds the player rig from its prefab in small scenes of its own and checks how the parts fit
 * together: tags, parents, weapon slots, camera layers, radar and zoom. Most tests begin with
 * Fight, which writes the weapon slots, loads the scene and only then fills rig with the parts.
 * The avatar and the weapon holder can also be reached by tag and through static instances, so the
 * tests compare those routes with the parts in rig.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/RadarFollowPlayer.h"
#include "combat/RadarPoint_Script.h"
#include "combat/WeaponSwayControl.h"
#include "combat/WeaponListDictionary.h"
#include "combat/WeaponStatus.h"
#include "data/SceneNames.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/RadarBlipPrefab.h"
#include "world/Zombie_Manager_Script.h"

namespace {

class PlayerRigPrefabTest : public CombatFixture {
protected:
    // Writes the slots before the load, because the rig is built during it. The first argument
    // becomes the weapon in hand: Fight(4, 1, 0) starts with weapon 4 held and brings up weapon 1
    // on ChangeSecondary.
    void Fight(int primary, int secondary, int spare) {
        Player_Data::PrimaryWeaponSlot(primary);
        Player_Data::SecondaryWeaponSlot(secondary);
        Player_Data::SpareWeaponSlot(spare);
        Scene_Manager::activeSceneName = SceneNames::kSinglePlayer;
        // Has to come before the load, since the scene's builder asks for the prefab by name.
        PlayerRigPrefab::Register();
        // A name of its own, and a builder that holds on to nothing: the registry outlives the test,
        // and other tests load every scene it names.
        engine::SceneManager::RegisterScene(kScene, [](engine::Scene&) {
            engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
        });
        ASSERT_TRUE(runtime->LoadSceneNow(kScene));
        rig = PlayerRigPrefab::PartsOf(*engine::GameObject::Find(PlayerRigPrefab::kName));
    }
    static constexpr const char* kScene = "_PlayerRigTest";
    engine::GameObject& HolderObject() { return rig.weaponHolder->gameObject(); }

    PlayerRigPrefab::Parts rig;
};

TEST_F(PlayerRigPrefabTest, RootAndAvatarCarryThePlayerTagAndFindingOneGivesTheAvatar) {
    Fight(4, 1, 0);
    EXPECT_TRUE(rig.root->CompareTag("Player"));
    EXPECT_TRUE(rig.avatar->CompareTag("Player"));
    // Two objects carry the tag, so a lookup could return either; code that looks the player up by
    // tag depends on getting the avatar and not the root.
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), &rig.avatar->gameObject());
    EXPECT_EQ(engine::GameObject::CountWithTag("Player"), 2);
    // Still the avatar once its death has moved it to the scene's root.
    rig.avatar->Die();
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), &rig.avatar->gameObject());
}

// From the top the chain is root, cameraHolder, avatar, viewCamera; below viewCamera hang
// weaponCamera and the sway, and the weapon holder hangs from the sway. Whatever moves
// cameraHolder therefore carries the avatar, the cameras and the weapon along.
TEST_F(PlayerRigPrefabTest, HierarchyRunsFromTheRootThroughTheHolderAndTheAvatarToTheCameras) {
    Fight(4, 1, 0);
    engine::GameObject& avatar = rig.avatar->gameObject();
    EXPECT_EQ(avatar.parentObject(), rig.cameraHolder.get());
    EXPECT_EQ(rig.cameraHolder->parentObject(), rig.root.get());
    EXPECT_EQ(rig.viewCamera->gameObject().parentObject(), &avatar);
    EXPECT_EQ(rig.weaponCamera->gameObject().parentObject(), &rig.viewCamera->gameObject());
    // The holder hangs from the view through the sway, which finds the view above it.
    engine::GameObject* sway = HolderObject().parentObject();
    ASSERT_NE(sway, nullptr);
    EXPECT_NE(sway->GetComponent<WeaponSwayControl>(), nullptr);
    EXPECT_EQ(sway->parentObject(), &rig.viewCamera->gameObject());
    EXPECT_EQ(rig.avatar->PlacerPosition()->parent(), &avatar.transform());
    EXPECT_EQ(rig.avatar->BazookAPosition()->parent(), &avatar.transform());
    EXPECT_NE(avatar.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(avatar.GetComponent<engine::Collider>(), nullptr);
    EXPECT_EQ(ThePlayerGameObject::Instance.get(), rig.avatar.get());
}

TEST_F(PlayerRigPrefabTest, HolderIsFoundByItsTagAndHoldsExactlyTheThreeSlots) {
    Fight(4, 1, 0);
    EXPECT_EQ(engine::GameObject::FindWithTag(WeaponChange_Script::kTag), &HolderObject());
    // Three children although the third slot was given 0 here: the number of slot objects does not
    // follow from the weapons carried.
    EXPECT_EQ(HolderObject().childCount(), 3);
    EXPECT_EQ(WeaponChange_Script::Instance.get(), rig.weaponHolder.get());
    EXPECT_EQ(rig.weaponHolder->GetActiveWeapon()->weaponID, 4);
    EXPECT_NE(engine::FindObjectOfType<WeaponListDictionary>(), nullptr);
}

TEST_F(PlayerRigPrefabTest, ChangeThroughTheRigsAnimationSwapsTheHeldWeapon) {
    Fight(4, 1, 0);
    Frames(2);
    WeaponStatus* rifle = rig.weaponHolder->GetActiveWeapon();
    // Leaves the clip at 2 so that a refill can be told apart from a clip that was full all along.
    rifle->bulletsInClip = 2;
    const int reserve = rifle->AmmoInStock();
    rig.weaponHolder->ChangeSecondary();
    // ChangeSecondary only starts the change; the animation needs frames to carry it through. The
    // cleared flag below shows that it has ended and that the next change can start from rest.
    Frames(120);
    EXPECT_EQ(rig.weaponHolder->GetActiveWeapon()->weaponID, 1);
    EXPECT_FALSE(rig.weaponHolder->changeANimation->GetBool(WeaponChange_Script::kChangeFlag));
    rig.weaponHolder->ChangePrimary();
    Frames(120);
    EXPECT_EQ(rig.weaponHolder->GetActiveWeapon(), rifle);
    // The same weapon object comes back with its clip full, yet its stock reads as it did before
    // the change: the rounds that top up the 2 left in the clip are not taken from the reserve.
    EXPECT_EQ(rifle->bulletsInClip, rifle->clipSize);
    EXPECT_EQ(rifle->AmmoInStock(), reserve);
}

TEST_F(PlayerRigPrefabTest, CamerasSplitTheLayersBetweenViewHeldWeaponAndRadar) {
    Fight(4, 0, 0);
    // The layers must not overlap between cameras: a held weapon seen by both the view and the
    // weapon camera would be drawn twice, and blips would show up in the world view.
    EXPECT_FALSE(rig.viewCamera->SeesLayer(PlayerRigPrefab::kWeaponLayer));
    EXPECT_FALSE(rig.viewCamera->SeesLayer(PlayerRigPrefab::kBlipLayer));
    EXPECT_TRUE(rig.viewCamera->SeesLayer(0));
    EXPECT_TRUE(rig.weaponCamera->SeesLayer(PlayerRigPrefab::kWeaponLayer));
    EXPECT_FALSE(rig.weaponCamera->SeesLayer(0));
    EXPECT_TRUE(rig.radarCamera->SeesLayer(PlayerRigPrefab::kBlipLayer));
    EXPECT_FALSE(rig.radarCamera->SeesLayer(0));
    // With a target texture the radar camera draws into that texture instead of onto the screen.
    EXPECT_NE(rig.radarCamera->targetTexture(), nullptr);
    // The masks alone are not enough; the weapon object itself must sit on the layer the weapon
    // camera draws.
    EXPECT_EQ(rig.weaponHolder->GetActiveWeapon()->gameObject().layer(), PlayerRigPrefab::kWeaponLayer);
}

TEST_F(PlayerRigPrefabTest, RadarRigFollowsTheAvatarAboveTheBlipsAndFeedsTheHudImage) {
    Fight(4, 0, 0);
    // Moves the avatar's parent and not the avatar, so the radar rig has to follow the world
    // position; a copy of the local one would miss the shift of 12 and -3.
    rig.cameraHolder->transform().position({12.0f, 0.0f, -3.0f});
    Frames(1);
    const engine::Vector3 at = rig.radarRig->transform().position();
    EXPECT_NEAR(at.x, rig.avatar->GetPosition().x, 1e-4f);
    EXPECT_NEAR(at.z, rig.avatar->GetPosition().z, 1e-4f);
    EXPECT_GT(at.y, 50.0f);
    auto* image = engine::GameObject::Create("Radar Image")->AddComponent<engine::RawImage>();
    PlayerRigPrefab::ShowRadarOn(*image);
    EXPECT_EQ(image->texture(), rig.radarCamera->targetTexture());
}

TEST_F(PlayerRigPrefabTest, BlipOfAZombieShowsOnTheRadarLayerAtTheBlipHeight) {
    Fight(4, 0, 0);
    engine::GameObject* zombie = engine::GameObject::Create("Zombie");
    zombie->AddComponent<Zombie_Manager_Script>();
    // The zombie stands at height 0, so a blip at kBlipHeight cannot have got its height by
    // copying the target's.
    zombie->transform().position({6.0f, 0.0f, 8.0f});
    engine::GameObject* blip = engine::Instantiate(engine::Prefab(RadarBlipPrefab::kName));
    ASSERT_NE(blip, nullptr);
    blip->GetComponent<RadarPoint_Script>()->MakeRadarPointTarget(zombie);
    Frames(2);
    EXPECT_NEAR(blip->transform().position().y, RadarPoint_Script::kBlipHeight, 1e-4f);
    EXPECT_TRUE(rig.radarCamera->SeesLayer(blip->layer()));
    EXPECT_FALSE(rig.viewCamera->SeesLayer(blip->layer()));
}

TEST_F(PlayerRigPrefabTest, SceneBuilderCanShowTheRadarOnItsHudImageRightAfterTheRig) {
    // Does without Fight because ShowRadarOn has to be called inside the builder, before a frame
    // has run. The image must still end up with the radar camera's texture.
    engine::SceneManager::RegisterScene("_PlayerRigRadarTest", [](engine::Scene&) {
        engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
        auto* image = engine::GameObject::Create("Radar Image")->AddComponent<engine::RawImage>();
        PlayerRigPrefab::ShowRadarOn(*image);
    });
    // Registering the prefab after the scene is early enough, as the builder runs only when the
    // scene is loaded.
    PlayerRigPrefab::Register();
    ASSERT_TRUE(runtime->LoadSceneNow("_PlayerRigRadarTest"));
    auto* image = engine::GameObject::Find("Radar Image")->GetComponent<engine::RawImage>();
    rig = PlayerRigPrefab::PartsOf(*engine::GameObject::Find(PlayerRigPrefab::kName));
    ASSERT_NE(image->texture(), nullptr);
    EXPECT_EQ(image->texture(), rig.radarCamera->targetTexture());
}

TEST_F(PlayerRigPrefabTest, ZoomReachesBothOfTheRigsCameras) {
    Fight(4, 0, 0);
    rig.avatar->AimCameraZoom(40.0f, true);
    // Read without a frame in between, so the zoom must take effect within the call. Both cameras
    // need the same angle, or the held weapon would be drawn at a different zoom from the world
    // behind it.
    EXPECT_EQ(rig.viewCamera->fieldOfView(), 40.0f);
    EXPECT_EQ(rig.weaponCamera->fieldOfView(), 40.0f);
}

}  // namespace
