#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class WeaponShopList;

// A weapon's selection button (and the weapon's display): selects its page and fills the board.
class SetWeaponInfoTag : public engine::Behaviour {
public:
    std::string TAG;  // the page name
    engine::Handle<WeaponShopList> weaponShopList;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void SetWeaponTag();
};
