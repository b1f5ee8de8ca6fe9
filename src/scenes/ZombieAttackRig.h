#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShooterShoot;
class ZombieAttack;

// What a zombie prefab adds to strike: the bite on its striking parts and, for the shooter, the
// gun and its sight. Every zombie prefab calls these on the parts it chooses.
class ZombieAttackRig {
public:
    // The sight reaches this far round the shooter: it opens fire from well inside the
    // distance its bullets live (5 s at the slowest tier's 5 units a second).
    static constexpr float kSightRadius = 15.0f;
    // The muzzle sits at chest height, a little ahead of the body, so the shot leaves the
    // shooter's own colliders behind at once.
    static constexpr float kMuzzleAhead = 0.45f;

    // A part that bites the player and breaks props; the part named "Head" also growls. The
    // sounds play from a speaker on the part.
    static ZombieAttack* Bite(engine::GameObject& part);
    // The gun on the root and a sight on the chest, with the muzzle given or one made on the
    // chest. The sight is a trigger with a body of its own that follows the chest; it lies on the
    // layer rays ignore, so neither bullets nor the walkers' looks stop at it.
    static ShooterShoot* Shooter(engine::GameObject& root, engine::Transform& chest,
                                 engine::Transform* muzzle = nullptr);
};
