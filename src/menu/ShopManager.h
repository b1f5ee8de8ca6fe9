#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "menu/ShopOperation.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"

// The weapon shop: sends the board's buy and upgrade buttons to the weapon records, and saves the
// record whenever it has unsaved changes while the menu runs or time stands still (the autosave).
class ShopManager : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ShopManager";
    static constexpr const char* kSelectedWeaponTag = "SelectedWeapon";
    // The buys, nine properties on each of seven pages, and the pistol's and Thompson's body kill.
    static constexpr std::size_t kOperationCount = 7 + 7 * 9 + 2;

    // The page of the selected weapon; empty until the weapon list shows its first page.
    static inline std::string weaponInfo;
    // The name of the button the gaze looked at last; names the property to upgrade.
    static inline std::string weaponProperty;
    // Currency icon templates: 0 Zollars, 1 Cores, 2 Shards.
    std::array<engine::Prefab, 3> costIcons_Currency;

    const engine::MethodTable& methods() const override;
    void Update() override;

    void AShoppingProperties();
    void BuyWeapon();
    // Pays a crosshair in Zollars and adds it to the bought ones; an owned one costs nothing again.
    void CrosshairBuy(int ID, int price);
    static constexpr const char* kTooFewZollarsMessage = "Not enough Zollars, kindly buy some, Bank is to your right :)";
    // Runs one named operation; the by-name table calls this for every name.
    void RunOperation(const ShopOperation& operation);

    // The autosave's rule: whether an unsaved record is written this frame.
    static bool SaveDue(bool synced, const std::string& activeSceneName, float timeScale);

    static void ResetStaticState() {
        weaponInfo.clear();
        weaponProperty.clear();
    }

private:
    template <std::size_t I>
    void Operation();
    template <std::size_t... I>
    static engine::MethodTable MakeMethods(std::index_sequence<I...>);
    void SaveTrigger();
};
