#pragma once

#include "platform/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The look of every blast: a flash ball and a spray of sparks, each blast in its own colour and
// size so the player tells them apart; each effect removes itself once it has played.
class BlastEffectPrefab {
public:
    static constexpr const char* kGrenade = "GrenadeBlast";
    static constexpr const char* kC4 = "C4Blast";
    static constexpr const char* kPropBurst = "PropBurst";

    struct Look {
        engine::Color colour;
        float flashSize = 1.0f;
        int sparks = 40;
        float sparkSpeed = 8.0f;
    };
    static constexpr Look kGrenadeLook{{1.0f, 0.55f, 0.1f, 1.0f}, 3.0f, 60, 10.0f};
    static constexpr Look kC4Look{{0.95f, 0.2f, 0.1f, 1.0f}, 4.5f, 90, 14.0f};
    static constexpr Look kRocketLook{{1.0f, 0.85f, 0.3f, 1.0f}, 4.0f, 80, 12.0f};
    static constexpr Look kBombLook{{0.45f, 0.9f, 0.2f, 1.0f}, 3.5f, 60, 9.0f};
    static constexpr Look kPropLook{{0.55f, 0.45f, 0.35f, 1.0f}, 1.5f, 40, 5.0f};

    static void Register();
    // An effect as a hidden child, for explosives that carry their own (rocket, bomber's bomb).
    static engine::GameObject* Child(engine::Transform& parent, const Look& look);
    static engine::GameObject* Build(const char* name, const Look& look);
};
