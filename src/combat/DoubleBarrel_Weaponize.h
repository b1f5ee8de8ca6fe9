#pragma once

#include <vector>

#include "combat/Firearm.h"
#include "combat/FirearmTable.h"
#include "combat/TargetToLookAt.h"
#include "data/DoubleBarrel_Data.h"

// The double-barrelled shotgun: each press fires as many pellets as the record's clip-size
// value, alternating between the barrels, each aimed at one of the scattered aim points. A clip
// holds two shots.
class DoubleBarrel_Weaponize : public Firearm {
public:
    static constexpr int kShotsPerClip = 2;

    engine::Handle<TargetToLookAt> targets;
    // The pellets of the last shot, one entry per pellet.
    std::vector<engine::Handle<engine::GameObject>> bullets;
    engine::Handle<engine::Transform> bulletSpawnRight;
    engine::Handle<engine::Transform> bulletSpawnLeft;
    // The next pellet leaves the left barrel when set.
    bool activeBarrel = false;

    DoubleBarrel_Weaponize() : Firearm(FirearmTable::kDoubleBarrel, &FirearmRecord::Of<DoubleBarrel_Data>) {}

    void OnEnable() override;
    void Start() override;
    void Shoot() override;

private:
    // The double barrel's own part of the enable step: two shots per clip, one pellet entry each.
    void LoadClip();
};
