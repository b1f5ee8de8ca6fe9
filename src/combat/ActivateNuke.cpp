/*
 * A press sets the shared nuke flag, raises the cloud and starts the recharge at once, while the
 * kills follow through a delayed call made by name, which is why the method table lists them.
 * Update runs the recharge first and reaches the tier 10 reminder only in frames where that call
 * returns false.
 */
#include "combat/ActivateNuke.h"

#include "combat/NukeManager.h"
#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"
#include "world/ScoringManager.h"
#include "world/Zombie_Manager_Script.h"

const engine::MethodTable& ActivateNuke::methods() const {
    static const auto table = engine::MethodTable::Of<ActivateNuke>({
        {"ActivateNukeNow", &ActivateNuke::ActivateNukeNow},
        {"KillAllZombies", &ActivateNuke::KillAllZombies},
    });
    return table;
}

void ActivateNuke::Start() {
    Utility_MasterClass::nukeActivated = false;
    nukeTimer = nukeWaitTime;
    nukeHolder = engine::FindObjectOfType<NukeManager>(true);
    if (!nukeHolder) engine::Log::Warning("The nuke button finds no nuke cloud in the scene");
    recharge.Fix(nukeWaitTime, gameObject());
}

// Only the reminder belongs to tier 10; the button comes back at every tier once the wait is over.
void ActivateNuke::Update() {
    if (recharge.Frame(nukeTimer, engine::Time::deltaTime())) return;
    const float now = engine::Time::time();
    // writeActivate holds the earliest time of the next reminder: one shown at 10 s holds the text
    // back until the clock has passed 12 s.
    if (Player_Data::Tier() == kCriticalTier && Utility_MasterClass::critical && writeActivate < now) {
        writeActivate = now + kReminderEvery;
        Utility_MasterClass::SetInfoText(kReminder);
    }
}

void ActivateNuke::ActivateNukeNow() {
    // A refused press returns before the flag, the cloud and the recharge are touched, so it costs
    // no wait.
    if (!Utility_MasterClass::critical && Player_Data::Tier() == kCriticalTier) {
        Utility_MasterClass::SetInfoText(kNeedsCritical);
        return;
    }
    Utility_MasterClass::nukeActivated = true;
    if (nukeHolder && nukeHolder->nukeDoughnutUp) nukeHolder->nukeDoughnutUp->SetActive(true);
    Invoke("KillAllZombies", kKillDelay);
    recharge.Begin(nukeTimer, nukeWaitTime);
}

// Each zombie still standing is struck once; the fallen are not paid for again.
void ActivateNuke::KillAllZombies() {
    zombies_.clear();
    engine::Runtime::Current().scene().FindObjectsOfType(zombies_);
    for (Zombie_Manager_Script* zombie : zombies_) {
        if (zombie->alreadyDown) continue;
        zombie->ZombiHeadShot();
        ++ScoringManager::consecutiveHeadshots;
    }
    // The list keeps its capacity for the next firing, but no pointers to zombies that may be gone
    // by then.
    zombies_.clear();
}
