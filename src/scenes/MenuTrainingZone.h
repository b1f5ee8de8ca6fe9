#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class EnableMenuWeapons;

// The menu's training zone, built in code, behind the player's start: a lit pad with its trigger
// volume, a range beyond it where the training zombies come, the fire controls and the training
// slider on the screen, the stick the player walks with, and the footsteps under the view rig.
class MenuTrainingZone {
public:
    // The pad's middle and its side; the zombies come 7 to 8 units beyond it.
    static constexpr engine::Vector3 kPadCentre{0.0f, 0.0f, -11.0f};
    static constexpr float kPadSide = 5.0f;
    static constexpr float kSpawnBeyond = 7.0f;

    // The world part: pad, volume, range, spawner and the zombies' target; returns the volume's trigger.
    static EnableMenuWeapons* Build();
    // The screen part on the menu's canvas, handed to the trigger: fire controls, stick and
    // training slider.
    static void BuildScreenParts(engine::Transform& canvas, EnableMenuWeapons& trigger);
    // Footsteps on a child of the player's view rig, silent while the weapons are up.
    static void AddFootsteps(engine::GameObject& viewCamera);
};
