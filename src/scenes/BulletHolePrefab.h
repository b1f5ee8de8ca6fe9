#pragma once

namespace engine {
class GameObject;
}

// One pooled bullet hole: a dark decal on a child, a speaker, and dirt and blood particles that
// play on demand; made inactive until its first hit.
class BulletHolePrefab {
public:
    static constexpr const char* kName = "BulletHole";

    static void Register();

private:
    static engine::GameObject* Build();
};
