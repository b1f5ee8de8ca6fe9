#pragma once

namespace engine {
class Transform;
}

// The weapon shop of the menu, built in code: the weapon buttons, the stats board with its
// upgrade and buy buttons, the weapon on show, and the shop's manager with its currency icons.
// Every button the gaze selects has a collider and a DisplayInfoText.
class MenuShopBoards {
public:
    static constexpr const char* kDisplayPrefix = "Shop Display ";
    static constexpr const char* kIconPrefix = "Shop Currency Icon ";

    // The weapon displays and currency icons the shop copies.
    static void RegisterPrefabs();
    static void Build();
};
