/*
 * Places the mission's zone by tier and slides it back while standing zombies are in it. Trigger
 * events keep the collider list, a check at most once a second turns that list into movementSpeed,
 * and Update moves the zone by it.
 */
#include "world/Zome_Manager.h"

#include <array>

#include "data/Player_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "world/ZoneColliders.h"
#include "world/Zombie_Manager_Script.h"

float Zome_Manager::StartZ(int tier) {
    static constexpr std::array<float, 7> kByTier{-70.0f, -60.0f, -50.0f, -30.0f, -20.0f, 0.0f, 10.0f};
    // A tier outside 0 to 6, negative ones included, gets the last entry, 10.
    if (tier < 0 || tier >= static_cast<int>(kByTier.size())) return kByTier.back();
    return kByTier[static_cast<std::size_t>(tier)];
}

void Zome_Manager::Start() {
    movementSpeed = 0.0f;
    engine::Vector3 at = transform().position();
    at.z = StartZ(Player_Data::Tier());
    transform().position(at);
}

void Zome_Manager::OnTriggerEnter(engine::Collider& other) { ZoneColliders::Add(coliders, other); }
void Zome_Manager::OnTriggerExit(engine::Collider& other) { ZoneColliders::Remove(coliders, other); }

bool Zome_Manager::CheckColliders() {
    for (std::size_t i = 0; i < coliders.size();) {
        engine::Collider* collider = coliders[i].get();
        if (!collider) {
            // The next entry slides into this index, so i must stay put after the erase.
            coliders.erase(coliders.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::GameObject& root = ZoneColliders::RootOf(*collider);
        auto* zombie = root.GetComponent<Zombie_Manager_Script>();
        // One standing zombie is enough; the entries behind it wait for a later check.
        if (root.CompareTag(Zombie_Manager_Script::kRootTag) && zombie && !zombie->alreadyDown) {
            movementSpeed = kPushSpeed;
            return true;
        }
        ++i;
    }
    return false;
}

void Zome_Manager::Update() {
    const float now = engine::Time::time();
    if (now > collidersNextCheck) {
        collidersNextCheck = now + kCheckEvery;
        if (coliders.empty()) movementSpeed = 0.0f;
        else if (CheckColliders()) return;  // the push starts from the next frame
    }
    // A fixed z, not a distance from the start: from tier 3's -30 the zone has 20 units to go.
    if (transform().position().z < kFarthestBack) {
        movementSpeed = 0.0f;
        return;
    }
    if (movementSpeed > 0.0f && zonestopGO)
        transform().Translate(engine::Vector3{0.0f, 0.0f, -movementSpeed * engine::Time::deltaTime()});
}
