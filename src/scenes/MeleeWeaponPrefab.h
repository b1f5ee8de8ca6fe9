#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The melee weapon: a machete before the view, hidden until a swing shows it; the swing's clip
// sweeps it down across the view and hides it at its end. The blade's trigger does the hitting.
class MeleeWeaponPrefab {
public:
    static constexpr const char* kName = "MeleeWeapon";
    static constexpr float kSwingSeconds = 0.35f;
    static void Register();
    static engine::GameObject* Build();
    // The weapon under the view it swings before.
    static engine::GameObject* Attach(engine::Transform& view);
};
