#pragma once

#include "combat/PlayOneShoot.h"
#include "combat/PropPlacer.h"
#include "combat/SkillLevelValues.h"

// The turret button; its preview hides 50 units under the floor, and a placed turret is heard.
class TurretPlacerScript : public PropPlacer {
public:
    engine::Prefab& turretPlacer = previewTemplate;
    engine::Prefab& turretItself = itemTemplate;
    float& turretTimer = countdown;
    engine::Handle<PlayOneShoot> playSound;

    TurretPlacerScript() : PropPlacer({0.0f, -50.0f, 0.0f}) {}
    void turretPlaced() { Placed(); }

protected:
    float WaitTime() const override { return SkillLevelValues::TurretRecharge(); }
    void Placed() override {
        PropPlacer::Placed();
        if (playSound) playSound->PlayOneShootClip();
    }
};
