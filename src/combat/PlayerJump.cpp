#include "combat/PlayerJump.h"

#include "combat/SkillLevelValues.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

namespace {
// The probe starts a little above the feet, so the ground under them is not missed by a ray
// that begins on its surface; it reaches the same 3 units below them.
constexpr float kProbeLift = 0.1f;
}  // namespace

const engine::MethodTable& PlayerJump::methods() const {
    static const auto table = engine::MethodTable::Of<PlayerJump>({{"PlayerJumpUp", &PlayerJump::PlayerJumpUp}});
    return table;
}

void PlayerJump::Start() {
    jumpForce = SkillLevelValues::JumpForce();
    Player = engine::GameObject::FindWithTag(ThePlayerGameObject::kTag);
    buttonJump = GetComponent<engine::Button>();
}

void PlayerJump::Update() {
    if (!Player) return;
    const engine::Vector3 from = Player->transform().position() + engine::Vector3{0.0f, kProbeLift, 0.0f};
    grounded = engine::Physics::Raycast(from, engine::Vector3::down(), jumpHit, kGroundProbe + kProbeLift, layer,
                                        engine::QueryTriggerInteraction::Ignore);
    if (buttonJump) buttonJump->interactable(grounded);
}

void PlayerJump::PlayerJumpUp() {
    grounded = false;
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get())
        avatar->AddForceToRigidBody(engine::Vector3::up(), jumpForce);
}
