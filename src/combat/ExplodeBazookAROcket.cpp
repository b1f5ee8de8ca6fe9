/*
 * Takes its radius and damage from the skill level at start, then turns the first collision into
 * one blast.
 */
#include "combat/ExplodeBazookAROcket.h"

#include "combat/BlastEffect.h"
#include "combat/BlastRules.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Engine.h"

void ExplodeBazookAROcket::Start() {
    radius = SkillLevelValues::RocketRadius();
    bombDamage = SkillLevelValues::RocketDamage();
    engine::Object::Destroy(&gameObject(), kLifetime);
}

void ExplodeBazookAROcket::OnCollisionEnter(const engine::Collision&) {
    if (exploded) return;
    exploded = true;
    Blast();
}

void ExplodeBazookAROcket::Blast() {
    BlastEffect::Release(particleExplosion);
    BlastRules::Apply({transform().position(), radius, power, power, bombDamage, true});
    // The object outlives its blast by 5 s, so later collisions can still arrive; the exploded
    // flag stops them.
    engine::Object::Destroy(&gameObject(), kRemoval);
}
