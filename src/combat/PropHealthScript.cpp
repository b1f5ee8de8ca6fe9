/*
 * Derives a prop's starting health from its kind and skill level, subtracts damage from it and
 * bursts the prop when none is left. Start overwrites health for the three upgradable kinds, so
 * damage taken before it would be lost for them. The destroyed flag lets DamageProp start the
 * burst only once.
 */
#include "combat/PropHealthScript.h"

#include <algorithm>
#include <limits>

#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace {

// The cast drops any fraction, so a raised value of 149.8 starts as 149.
int Raised(int baseValue, int level) {
    return static_cast<int>(Utility_MasterClass::CutIntoThree(static_cast<float>(baseValue), level, false));
}

}  // namespace

int PropHealthScript::StartHealth(UpgradableProps kind, int builtHealth) {
    switch (kind) {
        case UpgradableProps::Barricade: return Raised(Skill_Data::_baricadeValues[1], Skill_Data::Baricade());
        case UpgradableProps::WatchTower: return Raised(Skill_Data::_watchPostValues[1], Skill_Data::WatchPost());
        case UpgradableProps::Turret: return Raised(Skill_Data::_turretValues[1], Skill_Data::Turret());
        case UpgradableProps::none: break;
    }
    // Reached by `none`, whose health does not depend on a skill.
    return builtHealth;
}

void PropHealthScript::Start() {
    health = StartHealth(upgradable, health);
    // A placed prop leaves whatever placed it, so zombies treat it as a root of its own.
    if (gameObjRoot) gameObjRoot->transform().SetParent(nullptr, true);
    else WarnNoRoot();
}

void PropHealthScript::DamageProp(int damage) {
    // Saturated: a broken prop that keeps being hit must not wrap round to full health.
    const long long left = static_cast<long long>(health) - damage;
    // With health at -2147483640, a damage of 100 gives -2147483740 in 64 bits, which is stored as
    // -2147483648.
    health = static_cast<int>(std::max<long long>(left, std::numeric_limits<int>::min()));
    if (health <= 0 && !destroyed) Burst();
}

void PropHealthScript::Burst() {
    // Set before the root is checked, so a prop without a root also counts as broken and does not
    // burst again at the next hit.
    destroyed = true;
    if (!gameObjRoot) {
        WarnNoRoot();
        return;
    }
    if (explosionDestroyed) {
        engine::Instantiate(explosionDestroyed, gameObjRoot->transform().position(), engine::Quaternion::identity());
    } else {
        engine::Log::Warning("Prop " + gameObject().name() + " bursts without its effect \"" + explosionDestroyed.name() + "\"");
    }
    engine::Object::Destroy(gameObjRoot.get(), kSecondsToRemoval);
    gameObjRoot->SetActive(false);
}

void PropHealthScript::WarnNoRoot() {
    // Start and Burst share this flag, so one prop warns once at most.
    if (warnedNoRoot) return;
    warnedNoRoot = true;
    engine::Log::Warning("Prop " + gameObject().name() + " has no root to detach or remove");
}
