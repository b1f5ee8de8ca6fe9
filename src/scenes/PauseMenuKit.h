#pragma once

#include "scenes/FightHudLayout.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

class CouchPotato;
class GamePause_Script;

// The pause button with the pause menu over the whole canvas, and the couch-potato toggle that
// moves the fire button: the fight HUD and the menu both build them here, each at its own spots.
class PauseMenuKit {
public:
    // The pause menu's four parts, in the order the pause shows them: the panel, resume, to the
    // menu, quit. Build it last on its canvas, so the menu lies over every control.
    static GamePause_Script* BuildPause(engine::Transform& hud, const FightHudLayout::Spot& button);
    // The toggle, tagged "Potato", and the two anchors of the fire button, which sits where a
    // fight's fire button sits.
    static CouchPotato* BuildCouchPotato(engine::Transform& hud, engine::Image* fire, const FightHudLayout::Spot& toggle);
};
