#pragma once

namespace engine {
class GameObject;
}

// The player's bullet as the pool copies it: a small tracer with a body that ignores gravity, a
// trail, a speaker and the hit rules; made inactive, so the pool's copies wait unseen.
class BulletPrefab {
public:
    static constexpr const char* kName = "PlayerBullet";

    static void Register();

private:
    static engine::GameObject* Build();
};
