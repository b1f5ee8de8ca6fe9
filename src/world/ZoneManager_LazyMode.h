#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/physics/Collider.h"

// The Lazy Mode zone: pushed back along its own z axis at the walking speed of the zombies inside
// it, and when it reaches the player it sends them back to the menu. It goes still at z 0.
class ZoneManager_LazyMode : public engine::Behaviour {
public:
    static constexpr float kPlayerSpeed = 1.1f;
    static constexpr float kCheckEvery = 0.5f;
    static constexpr float kStartZ = 5.0f;
    static constexpr float kSpawnCountdownDelay = 5.0f;
    static constexpr const char* kPlayerTag = "Player";

    float movementSpeed = 0.0f;
    float collidersNextCheck = 0.0f;
    std::vector<engine::Handle<engine::Collider>> coliders;
    // The menu has been asked for; the zone keeps touching the player until the scene goes.
    bool menuRequested = false;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Kept for the scene's delayed call; the Lazy spawner runs its own countdown.
    void SpawnCountdownLazyMode() {}

private:
    void CheckColliders();
    void ReturnToMenu();
};
