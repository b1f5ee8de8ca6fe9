/*
 * Finds a zombie through the tag on its head, runs that zombie's head-shot handling and then
 * raises the static streak counter that scoring shares. Update adds the key and the flag in front;
 * a direct call to MakeHeadshot passes by both.
 */
#include "menu/MakeHeadshots_UtilityTesting.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

const engine::MethodTable& MakeHeadshots_UtilityTesting::methods() const {
    static const auto table = engine::MethodTable::Of<MakeHeadshots_UtilityTesting>(
        {{"MakeHeadshot", &MakeHeadshots_UtilityTesting::MakeHeadshot}});
    return table;
}

void MakeHeadshots_UtilityTesting::Update() {
    if (featureEnabled && engine::Input::GetKeyDown(engine::KeyCode::LeftAlt)) MakeHeadshot();
}

void MakeHeadshots_UtilityTesting::MakeHeadshot() {
    engine::GameObject* head = engine::GameObject::FindWithTag(Zombie_Manager_Script::kHeadTag);
    // The tag sits on the head while the script is looked for from there upwards; a head without
    // one ends like no head at all.
    Zombie_Manager_Script* zombie = head ? head->GetComponentInParent<Zombie_Manager_Script>() : nullptr;
    if (zombie == nullptr) {
        // Warns once per object, so repeated presses do not fill the log.
        if (!warnedNoZombie) engine::Log::Warning("The head-shot key finds no zombie head in the scene");
        warnedNoZombie = true;
        return;
    }
    // The kill is paid inside ZombiHeadShot, so it is scored with the streak as it stood.
    zombie->ZombiHeadShot();
    ++ScoringManager::consecutiveHeadshots;
}
