/*
 * Wears down a portal tile's health and, once it is used up, drops a random spawnable, switches
 * the effects and deactivates the tile. DamageTaken runs these steps in order, and the exploded
 * flag keeps it from running them twice. The method table also offers the steps by name.
 */
#include "world/OnDisableLetGO.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "world/ZombieSpawner_SP.h"

const engine::MethodTable& OnDisableLetGO::methods() const {
    // Built on the first call and shared by all instances. The names are plain text, so renaming a
    // method does not change them.
    static const auto table = engine::MethodTable::Of<OnDisableLetGO>({
        {"ExplodeAndInstantiateShard", &OnDisableLetGO::ExplodeAndInstantiateShard},
        {"DisableThisObject", &OnDisableLetGO::DisableThisObject},
        {"RestoreAndHeal", &OnDisableLetGO::RestoreAndHeal},
    });
    return table;
}

void OnDisableLetGO::DamageTaken(int damage) {
    if (exploded) return;
    health -= damage;
    if (health > 0) return;
    // Set before the steps below, so a further hit during them changes nothing.
    exploded = true;
    ExplodeAndInstantiateShard();
    DisableThisObject();
}

void OnDisableLetGO::ExplodeAndInstantiateShard() {
    DropSpawnable();
    if (explosionOfTileCore) explosionOfTileCore->Play();
    if (cleaningInProgress) cleaningInProgress->Stop();
}

// Above the tile's parent, as the tiles have always dropped them (the grid's origin for a grid's tile).
void OnDisableLetGO::DropSpawnable() {
    if (spawnables.empty()) {
        engine::Log::Warning("Portal tile " + gameObject().name() + " has nothing to drop");
        return;
    }
    engine::Transform* parent = transform().parent();
    if (parent == nullptr) {
        engine::Log::Warning("Portal tile " + gameObject().name() + " has no parent to drop its spawnable over");
        return;
    }
    const engine::Prefab& pick = spawnables[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(spawnables.size())))];
    engine::Instantiate(pick, parent->position() + engine::Vector3{0.0f, kDropHeight, 0.0f},
                        engine::Quaternion::identity());
}

void OnDisableLetGO::DisableThisObject() {
    auto& points = ZombieSpawner_SP::zombieLocationsList;
    engine::GameObject* self = &gameObject();
    // Takes the tile out of the shared list before it goes inactive. Repeated entries go too, and
    // a tile that is not listed leaves the list unchanged.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [self](const engine::Handle<engine::GameObject>& point) { return point.get() == self; }),
                 points.end());
    gameObject().SetActive(false);
}
