#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DisplayInfoText;

// The portal's dynamite socket, chosen by the gaze. Planted, it counts down 30 s, then every
// standing zombie takes a head shot, spawning stops for good, the socket falls and a portal core
// lies waiting above it. The blast alone wins nothing.
class PlantDynamiteToPortal : public engine::Behaviour {
public:
    static constexpr const char* kDynamiteTag = "Dynamite";
    static constexpr const char* kBoom = "BOOOOM!!!!";
    static constexpr float kStep = 0.1f;
    static constexpr float kDynamiteHeight = 2.0f;
    static constexpr float kCoreHeight = 3.0f;

    float startTimer = 30.0f;
    float timer = 0.0f;
    int timerAsWell = 0;  // whole seconds shown
    engine::Handle<engine::Text> countDownText;
    // The circular countdown; hidden until planting.
    engine::Handle<engine::Image> coundownTimer;
    float rotationSpeed = 0.0f;
    bool dynamitePlanted = false;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> explosion;
    engine::Handle<engine::GameObject> portalCube;
    engine::Prefab portalCoreItself;  // the pick-up core
    engine::Handle<engine::GameObject> particleDisable;
    engine::Handle<engine::GameObject> particleSystemRadiate;
    // How the gaze reaches the socket, taken out of its way once planted.
    engine::Handle<engine::Button> button;
    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<DisplayInfoText> info;
    engine::Handle<engine::Rigidbody> body;

    void Start() override;
    void Update() override;

    void PlantDynamite();
    void LoadMainMenu();

    const engine::MethodTable& methods() const override;

private:
    engine::Routine CountDown();
    void FaceThePlayer();
    void Blast();
    void Explode();
    void LeaveTheGaze();
};
