#pragma once

namespace engine {
class GameObject;
}

// The field's own pieces: the tile, the edge and end walls, the background ground, the starts of
// the missions and of Lazy Mode, and HardCore's raised platform.
class FieldPieces {
public:
    static constexpr const char* kTile = "TilePlane";
    static constexpr const char* kStoneWall = "Edge_StoneWall";
    static constexpr const char* kHedge = "Edge_Hedge";
    static constexpr const char* kMissionStart = "PlayerStart_Mission";
    static constexpr const char* kLazyStart = "PlayerStart_LazyMode";
    static constexpr float kBackgroundSide = 400.0f;
    // HardCore's platform top, where the avatar lands.
    static constexpr float kPlatformTop = 19.0f;

    static void Register();
    static engine::GameObject* Tile();
    // The large ground under the grid, solid and tagged "Floor".
    static engine::GameObject* Background(float middleZ);
    // A platform on legs, 20 up at (0, 118), with a low lip and an unseen guard all round.
    static engine::GameObject* HardCorePlatform();
};
