#pragma once

namespace engine {
class GameObject;
}

// The shooter zombie's bullet as the pool copies it: a small green slug that carries itself (no
// body), a speaker and its hit rules; made inactive, so the pool's copies wait unseen. Its ray
// sees the player, props, the floor and zombies (which it flies past), never held weapons, radar
// blips or triggers.
class ZombieBulletPrefab {
public:
    static constexpr const char* kName = "ZombieBullet";

    static void Register();

private:
    static engine::GameObject* Build();
};
