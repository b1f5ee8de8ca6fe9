#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

// An older skill board whose operations were left empty; the menu keeps it only as a bind target.
class TransactionBoardData : public engine::Behaviour {
public:
    engine::Handle<engine::Text> zollars, shards;
    engine::Handle<engine::GameObject> upgradeButton;
    std::vector<engine::Handle<engine::Text>> valuesOnBoard;

    const engine::MethodTable& methods() const override;

    void HealthRecharge() {}
    void ArmorHitpoints() {}
    void GrenadeRecharge() {}
    void C4Recharge() {}
    void PlayerSpeed() {}
    void JumpHeight() {}
    void BaricadeRecharge() {}
    void WatchPostRecharge() {}
    void TurretRecharge() {}
    void CannonRecharge() {}
    void NukeRecharge() {}
    void AssignMethodToUpgradeBtn(const std::string&) {}
    // Writes the values into the board's texts, in order; nothing calls it.
    void AssignSkillProperties(const std::vector<std::string>& values);
};
