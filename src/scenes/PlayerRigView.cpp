#include "combat/CameraVRLook.h"
#include "combat/ONOFFAmbientOCC.h"
#include "platform/core/GameObject.h"
#include "platform/fx/AmbientOcclusionEffect.h"
#include "platform/render/Camera.h"
#include "scenes/PlayerRigPrefab.h"

// The head-tracked and touch view on the rig's root: it turns the holder (yaw, and it walks) and
// the view camera (pitch and roll). The view camera's ambient occlusion comes on once the scene
// has settled.
void PlayerRigPrefab::AttachView(const Parts& rig) {
    if (!rig.root || !rig.cameraHolder || !rig.viewCamera) return;
    auto* look = rig.root->AddComponent<CameraVRLook>();
    look->thePlayer_cameraHolder = rig.cameraHolder;
    look->mainCamera = &rig.viewCamera->gameObject();
    engine::GameObject& eye = rig.viewCamera->gameObject();
    if (eye.GetComponent<engine::AmbientOcclusionEffect>() == nullptr) eye.AddComponent<engine::AmbientOcclusionEffect>();
    eye.AddComponent<ONOFFAmbientOCC>();
}
