#pragma once

namespace engine {
class GameObject;
}

// The see-through outlines a placer button shows while it is held, one per placed prop, with
// no colliders so nothing bumps into them.
class PropPreviewPrefab {
public:
    static constexpr const char* kBarricade = "BarricadePreview";
    static constexpr const char* kTower = "TowerPreview";
    static constexpr const char* kTurret = "TurretPreview";
    static void Register();
    static engine::GameObject* Build(const char* name, float width, float height, float depth);
};
