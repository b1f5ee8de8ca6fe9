#pragma once

namespace engine {
class Transform;
}

// The menu's progress, built in code, in the room to the right of the weapon shop: the crosshair
// shop's wall with its locked rows, the record board, the victory pillar; and on the screen the
// balances, the tier and portal-core announcements, the crosshair preview and the HardCore lock.
class MenuProgressBoards {
public:
    static constexpr const char* kItemPrefab = "Crosshair Item";
    // Which row of the crosshair wall opens by which record value, and at what.
    static constexpr int kMissionRowOpensAt = 1;
    static constexpr int kCoreRowOpensAt = 3;
    static constexpr int kHardCoreOpensAtTier = 11;
    static constexpr int kPillarTier = 1;

    static void RegisterPrefabs();
    // Hung in the world, with the screen parts on the menu's screen canvas.
    static void Build(engine::Transform& screen);
};
