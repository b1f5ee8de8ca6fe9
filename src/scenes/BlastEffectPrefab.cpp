/*
 * Turns a Look into a see-through flash ball with a burst of sparks and a timer. Register files
 * three looks as prefabs of their own, while Child hangs the same build under a carrier and leaves
 * it inactive.
 */
#include "scenes/BlastEffectPrefab.h"

#include "combat/EffectLifetime.h"
#include "platform/core/Engine.h"
#include "scenes/SkillPrefabKit.h"

namespace {
constexpr float kShowSeconds = 1.5f;
}  // namespace

void BlastEffectPrefab::Register() {
    engine::Prefab::Register(kGrenade, [] { return Build(kGrenade, kGrenadeLook); });
    engine::Prefab::Register(kC4, [] { return Build(kC4, kC4Look); });
    engine::Prefab::Register(kPropBurst, [] { return Build(kPropBurst, kPropLook); });
}

engine::GameObject* BlastEffectPrefab::Build(const char* name, const Look& look) {
    engine::GameObject* effect = engine::GameObject::Create(name);
    const float size = look.flashSize;
    engine::Color flash = look.colour;
    // Only the ball is thinned; the sparks below take the look's colour with its own alpha.
    flash.a = 0.6f;
    SkillPrefabKit::Shape(&effect->transform(), engine::PrimitiveType::Sphere, "Flash", flash, {}, {size, size, size});
    SkillPrefabKit::Burst(*effect, look.colour, look.sparks, look.sparkSpeed, 0.15f, 0.8f);
    effect->AddComponent<EffectLifetime>()->seconds = kShowSeconds;
    return effect;
}

engine::GameObject* BlastEffectPrefab::Child(engine::Transform& parent, const Look& look) {
    engine::GameObject* effect = Build("particleExplosion", look);
    // Passing false keeps the local pose, so the effect sits at the parent's origin.
    effect->transform().SetParent(&parent, false);
    effect->SetActive(false);
    return effect;
}
