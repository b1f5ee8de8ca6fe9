#pragma once

#include "data/SceneNames.h"

namespace engine {
class Scene;
}

// A small range of its own for the stand-alone shooter (no fight uses it): a fixed view with a
// gun that kicks at each shot, fired with the left mouse button, a hold button in the corner
// and targets down the range. Its bullets are new objects that remove themselves.
class RecoilRangeScene {
public:
    static constexpr const char* kName = SceneNames::kRecoilRange;
    static constexpr const char* kWeaponTag = "RecoilWeapon";
    static constexpr const char* kBulletPrefab = "RecoilBullet";
    // How hard the gun kicks back along its local z.
    static constexpr float kRecoil = 2.0f;

    static void Build(engine::Scene& scene);
    static void RegisterPrefabs();
};
