#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// Shows the menu's weapon objects of the weapons owned; entry i is weapon id i (entry 0 unused).
class OwnedWeapons : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> weaponList;

    void Start() override { UpdateBoughtWeapons(); }
    void Update() override { UpdateBoughtWeapons(); }
    void UpdateBoughtWeapons();
    void UpdateAttachments() {}
};
