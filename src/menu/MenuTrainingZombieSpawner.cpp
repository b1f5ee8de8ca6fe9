#include "menu/MenuTrainingZombieSpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "world/Zombie_Manager_Script.h"

void MenuTrainingZombieSpawner::Start() {
    const engine::Transform& self = transform();
    positions.clear();
    positions.reserve(static_cast<std::size_t>(self.childCount()));
    for (int i = 0; i < self.childCount(); ++i) positions.push_back(self.GetChild(i)->position());
}

void MenuTrainingZombieSpawner::Update() {
    if (!dontSpown) {
        if (allowedZombies >= zombieNumber && instantiate) Spawn();
        if (engine::Time::time() > nexxtZombie) CountZombies();
    } else if (instantiated != 0) {
        KillTheLeftOvers();
    }
}

void MenuTrainingZombieSpawner::Spawn() {
    // Without a place to stand on, or a zombie to copy, nothing comes at all.
    if (positions.empty() || !Zombie) {
        if (!warnedNothingToSpawn_)
            engine::Log::Warning("MenuTrainingZombieSpawner: no spawn points or no zombie template; no training zombie comes");
        warnedNothingToSpawn_ = true;
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(positions.size()));
    engine::Instantiate(Zombie, positions[static_cast<std::size_t>(index)], engine::Quaternion::identity());
    instantiate = false;
    ++instantiated;
}

void MenuTrainingZombieSpawner::CountZombies() {
    nexxtZombie = engine::Time::time() + kCountInterval;
    zombieNumber = engine::GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag);
    instantiate = true;
}

// Every zombie head of the menu is a training zombie's. Until a frame finds some, it waits.
void MenuTrainingZombieSpawner::KillTheLeftOvers() {
    if (engine::GameObject::CountWithTag(Zombie_Manager_Script::kHeadTag) == 0) return;
    for (engine::GameObject* head : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag)) {
        // A head with no zombie above it has nothing to kill.
        if (auto* zombie = head->GetComponentInParent<Zombie_Manager_Script>()) zombie->DieDry();
    }
    instantiated = 0;
}
