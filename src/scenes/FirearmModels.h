#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class Transform;
}

// How each weapon looks, drawn from primitives under its model, and where its muzzle, shell port
// and scope sit (local to the model: x right, y up, z along the barrel, the grip at the origin).
class FirearmModels {
public:
    struct Look {
        engine::Vector3 muzzle;
        // The double barrel's second muzzle (the left one); the first is muzzle.
        engine::Vector3 leftMuzzle;
        engine::Vector3 shellPort;
        // The rear of the scope, where its lens faces the eye.
        engine::Vector3 scopeEye;
        void (*draw)(engine::Transform& model);
    };

    // The look of a weapon id (1 to 7); the pistol's for any other.
    static const Look& Of(int weaponId);
};
