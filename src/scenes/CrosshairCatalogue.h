#pragma once

#include "platform/gfx/Sprite.h"

namespace engine {
class Transform;
}
class Reticles_MasterList;

// Every crosshair of the game, drawn in code, with its price in Zollars: the master list the shop
// sells from and the scopes show. Three rows of nine: red dots (R, the widest scope view), sniper
// lines (S, the deepest zoom) and sights (A, between them). Crosshair 0 is every player's own.
class CrosshairCatalogue {
public:
    static constexpr int kCount = 27;

    // The object tagged "ReticleMasterList", under the parent given (or at the scene's root).
    static Reticles_MasterList* Build(engine::Transform* parent = nullptr);
    static int PriceOf(int id);
    // The fight's own crosshair outside the scopes: four white arms round an open centre, so the
    // zombie it rests on stays in sight.
    static engine::SpritePtr HipCross();
};
