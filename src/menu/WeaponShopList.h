#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

// The weapon displays of the shop: which one is shown, and the board's tag that follows the page.
class WeaponShopList : public engine::Behaviour {
public:
    static constexpr const char* kTag = "WeaponInfoShopList";
    static constexpr const char* kStartWeaponTag = "StartMenuWeapon";

    // The display templates; placed under the holder when the list starts.
    std::vector<engine::Prefab> weaponList;
    std::vector<engine::Handle<engine::GameObject>> selectedWeaponList;
    engine::Handle<engine::Transform> weaponInfoHolder;
    engine::Handle<engine::GameObject> weaponInfoShopBoard;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void SetStartWeapon();
    void WeaponChange();
    void SelectWeaponInfo() {}

    // The list on the object tagged "WeaponInfoShopList"; null without one.
    static WeaponShopList* Tagged();
};
