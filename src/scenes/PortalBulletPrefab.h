#pragma once

namespace engine {
class GameObject;
}

// The portal's bullet as the pool copies it: a violet slug that carries itself (no body), a
// speaker and its hit rules; made inactive, so the pool's copies wait unseen. Its ray sees the
// player and zones (triggers included), never held weapons or radar blips.
class PortalBulletPrefab {
public:
    static constexpr const char* kName = "PortalBullet";
    static constexpr float kSpeed = 12.0f;

    static void Register();

private:
    static engine::GameObject* Build();
};
