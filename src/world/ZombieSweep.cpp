/*
 * Finds the standing zombies through their tagged heads, applies the caller's blow to them and
 * counts them.
 */
#include "world/ZombieSweep.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "world/Zombie_Manager_Script.h"

int ZombieSweep::StrikeStanding(const std::function<void(Zombie_Manager_Script&)>& strike) {
    std::vector<Zombie_Manager_Script*> struck;
    for (engine::GameObject* head : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kHeadTag)) {
        Zombie_Manager_Script* zombie = head->GetComponentInParent<Zombie_Manager_Script>();
        if (!zombie || zombie->alreadyDown) continue;
        // A zombie with two tagged heads turns up twice; the list catches this even if the blow
        // leaves it standing.
        if (std::find(struck.begin(), struck.end(), zombie) != struck.end()) continue;
        struck.push_back(zombie);
        strike(*zombie);
    }
    return static_cast<int>(struck.size());
}
