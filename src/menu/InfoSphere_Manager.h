#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine
class PlayOneShoot;

// An info sphere: grows while looked at, with a larger collider that keeps the gaze on it, and
// shrinks half a second after the gaze leaves.
class InfoSphere_Manager : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::BoxCollider> bCollider;
    engine::Handle<PlayOneShoot> plyShoot;  // extra clip 0 plays as it shrinks

    const engine::MethodTable& methods() const override;
    void GrowInfo();
    void TurnOff();
};
