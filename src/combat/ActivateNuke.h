#pragma once

#include <vector>

#include "combat/SkillRecharge.h"
#include "combat/SkillLevelValues.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class NukeManager;
class Zombie_Manager_Script;

// The nuke button: raises the scene's cloud and, a second later, kills every zombie still
// standing. Ready 60 s after it shows and 60 s after each firing; at tier 10 it also needs the
// portal core critically damaged.
class ActivateNuke : public engine::Behaviour {
public:
    static constexpr int kCriticalTier = 10;
    static constexpr float kKillDelay = 1.0f;
    static constexpr float kReminderEvery = 2.0f;
    static constexpr const char* kNeedsCritical = "Critical damage required for NUKE";
    static constexpr const char* kReminder = "Activate the Nuke NOW!!!!!";

    float nukeWaitTime = SkillLevelValues::kNukeWaitTime;
    float nukeTimer = 0.0f;
    engine::Handle<NukeManager> nukeHolder;
    float writeActivate = 0.0f;
    SkillRecharge recharge;

    void Start() override;
    void Update() override;
    void ActivateNukeNow();
    void KillAllZombies();

    const engine::MethodTable& methods() const override;

private:
    std::vector<Zombie_Manager_Script*> zombies_;
};
