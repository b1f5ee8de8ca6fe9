#pragma once

#include "platform/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
}  // namespace engine
class ThePlayerGameObject;
class WeaponChange_Script;

// The player in a scene, as one prefab:
//   PlayerRig (tag "Player"; the view behaviour goes here, see AttachView)
//   ├─ thePlayer_cameraHolder        takes the yaw and walks
//   │  └─ ThePlayer (tag "Player")   ThePlayerGameObject, body, collider, sounds
//   │     ├─ placerPOsition, bazookASpawner
//   │     └─ mainCamera              pitch and roll
//   │        ├─ weaponCamera         draws the held weapon over the view
//   │        └─ WeaponSway           sways the weapons while the player walks
//   │           └─ WeaponHolder      tag "PlayerWeaponChanger", animator, the three slots
//   ├─ RadarRig                      follows the player; its camera draws the blips into a texture
//   └─ WeaponList                    the weapon templates by id
// The avatar is made before the rig's root, so finding one object by the tag "Player" gives the
// avatar (the earliest made), while the root still answers to the tag for contact tests.
class PlayerRigPrefab {
public:
    static constexpr const char* kName = "PlayerRig";
    static constexpr const char* kRadarCameraTag = "RadarCamera";
    // Held weapons live on their own layer, drawn by the weapon camera only; radar blips live
    // on another, seen by the radar camera only.
    static constexpr int kWeaponLayer = 8;
    static constexpr int kBlipLayer = 9;

    // The parts of one rig, for the builders and tests that work on them.
    struct Parts {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::GameObject> cameraHolder;
        engine::Handle<ThePlayerGameObject> avatar;
        engine::Handle<engine::Camera> viewCamera;
        engine::Handle<engine::Camera> weaponCamera;
        engine::Handle<WeaponChange_Script> weaponHolder;
        engine::Handle<engine::GameObject> radarRig;
        engine::Handle<engine::Camera> radarCamera;
    };

    // Registers the rig, the weapon templates it copies and the radar's blip.
    static void Register();
    // The parts of a rig made from this prefab.
    static Parts PartsOf(engine::GameObject& root);
    // The radar's picture on that HUD image; the rig must be in the scene, or at least built into
    // it by the same scene builder. Without a rig a warning, and the image stays empty.
    static void ShowRadarOn(engine::RawImage& image);

private:
    static engine::GameObject* Build();
    // The head-tracked and touch view on the rig's root; written with the view (PlayerRigView.cpp).
    static void AttachView(const Parts& rig);
};
