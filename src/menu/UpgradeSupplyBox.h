#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

// The supply-box board: Shards upgrades that hold until the menu loads again, and a permanent
// upgrade for Zollars that is saved. Its two amounts are what the fight's next supply box gives.
class UpgradeSupplyBox : public engine::Behaviour {
public:
    static constexpr int kFreshAmmo = 15;
    static constexpr int kFreshBase = 20;
    // Rounds and base hit points the next supply box gives; they outlive the menu scene.
    static inline int ammoCurrentValue = kFreshAmmo;
    static inline int baseCurrentValue = kFreshBase;

    int ammoUpgradeCost = 500;
    int ammoUpgradeValue = 5;
    int baseUpgradeCost = 700;
    int baseUpgradeValue = 10;
    int permaUpgradeCost = 5;  // Zollars per permanent level
    engine::Handle<engine::Text> txtAmmoCost, txtAmmoUpgradeValue, txtBaseCost, txtBaseUpgradeValue, txtAmmoCurrent,
        txtBaseCurrent, txtPermaUpgradeCost, txtSupplyBoxLevel;

    const engine::MethodTable& methods() const override;
    void Start() override;

    void UpgradeAmmoSupply();
    void UpgradeBaseSupply();
    void PermanentUpgrade();
    void SetPricesToText();

    static void ResetStaticState() {
        ammoCurrentValue = kFreshAmmo;
        baseCurrentValue = kFreshBase;
    }
};
