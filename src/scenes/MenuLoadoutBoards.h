#pragma once

#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

// The menu's loadout, built in code: a board on the way to the training zone, facing the path,
// with a row for each owned weapon and, right beside the rows, the three equip buttons (primary,
// secondary, spare) that show for the weapon looked at. The buttons' column is as tall as the
// rows and touches them, so the gaze moves from any weapon to a button without leaving both.
class MenuLoadoutBoards {
public:
    static constexpr float kRowHeight = 58.0f;
    static constexpr float kRowWidth = 360.0f;
    static constexpr float kButtonWidth = 280.0f;
    // Right of the way to the training zone, before the pad and clear of its lamps: turn left from the
    // range to it.
    static constexpr engine::Vector3 kPosition{3.5f, 1.7f, -6.5f};
    static constexpr float kYaw = 90.0f;

    // Returns the board.
    static engine::GameObject* Build();
};
