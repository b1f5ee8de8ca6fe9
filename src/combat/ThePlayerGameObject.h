#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

class PlayOneShoot;

// The player's body in a scene: damage through the armour, healing, death, the walking speed and
// the positions the rest of the game asks for. Hit points live in the player record, armour and
// the death mark in the game-wide flags.
class ThePlayerGameObject : public engine::Behaviour {
public:
    static constexpr const char* kTag = "Player";
    // Field of view of both cameras when not zoomed in.
    static constexpr float kNormalFieldOfView = 60.0f;
    static constexpr int kLevelThreeHealCap = 150;
    // Aiming down the scope in a mission slows the walk by this much.
    static constexpr float kAimedWalkDivisor = 2.5f;

    // The avatar of the current scene; null once it is gone.
    static inline engine::Handle<ThePlayerGameObject> Instance;
    // Where the avatar stood when it started.
    static inline engine::Vector3 startPosition;

    engine::Handle<engine::GameObject> placerPOsition;
    engine::Handle<engine::GameObject> bazookASpawner;
    // Main clip: the death sound; extra clip 0: the hurt sound.
    engine::Handle<PlayOneShoot> playSound;
    engine::AudioClipPtr soundClip_1;  // heal sound
    engine::Handle<engine::Rigidbody> plyrRigid;
    engine::Handle<engine::Camera> mainPlayerCamera;
    engine::Handle<engine::Camera> weaponClipCamera;
    float walkingSpeed = 6.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void TakeDamage(int damage);
    void Die();
    void Heal(int healthAmount);
    // Ends with the avatar at that world position; under the view rig it gets there by moving the
    // holder that turns and walks, with the avatar back on the holder's centre.
    void SetPOsition(engine::Vector3 position);
    engine::Vector3 GetPosition() const;
    engine::Quaternion GetRotation() const;
    // Null when the marker is missing.
    engine::Transform* PlacerPosition() const;
    engine::Transform* BazookAPosition() const;
    float GetRigidVelocity() const;
    // Both cameras take zoomValue when zooming in, 60 otherwise.
    void AimCameraZoom(float zoomValue, bool zoomIn);
    float GetWalkingSpeed() const;
    void AddForceToRigidBody(engine::Vector3 direction, float forceAmount);

    static void ResetStaticState() {
        Instance.Reset();
        startPosition = engine::Vector3();
    }

private:
    // The rig's holder above the avatar; null when the avatar stands loose (after its death).
    engine::Transform* WalkingHolder() const;
    // The death step, shared by a blow and by hit points lowered elsewhere.
    void DieOnce();
    // Hit points when last looked at, to see them fall to 0 without a blow.
    int hitPointsSeen_ = 0;
};
