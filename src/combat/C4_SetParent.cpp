/*
 * Takes a charge's power and radius from SkillLevelValues and spends them in a single blast.
 */
#include "combat/C4_SetParent.h"

#include "combat/BlastEffect.h"
#include "combat/BlastRules.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Engine.h"

void C4_SetParent::Start() {
    power = SkillLevelValues::C4Power();
    radius = SkillLevelValues::C4Radius();
}

// One charge, one blast.
void C4_SetParent::Explode() {
    if (exploded) return;
    exploded = true;
    // A charge detonated before its Start ran would still blast with the default zero power and
    // radius.
    if (!started()) Start();
    const engine::Vector3 at = transform().position();
    BlastEffect::Spawn(particleExplosion, at);
    BlastRules::Apply({at, radius, power * kPushPerPower, power, static_cast<int>(power)});
    transform().SetParent(nullptr, true);
    engine::Object::Destroy(&gameObject(), kRemoval);
}
