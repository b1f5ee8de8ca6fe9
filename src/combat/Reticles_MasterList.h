#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/gfx/Sprite.h"

// Every crosshair of the game by id, on the object tagged "ReticleMasterList": crosshair i is
// sprite i, sold for price i in Zollars. The shop sells them and the scopes show the bought ones;
// a sprite name's first letter (R, S or A) picks the scope's zoom.
class Reticles_MasterList : public engine::Behaviour {
public:
    static constexpr const char* kTag = "ReticleMasterList";

    std::vector<engine::SpritePtr> _crosshairList;
    std::vector<int> _crossHairPrice;

    // The crosshairs that have both a sprite and a price; a shorter list of either ends the shop there.
    int SellableCount() const;
    // The master list of the scene; null (with a warning from the caller) when it has none.
    static Reticles_MasterList* Find();
};
