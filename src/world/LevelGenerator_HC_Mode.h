#pragma once

#include "combat/OnceWarning.h"
#include "world/LevelGeneratorOf.h"

// HardCore's field: always the houses' pieces, the player up on the platform, and every free tile
// handed to the HardCore spawner as a spawn position. The tiles go once the field stands.
class LevelGenerator_HC_Mode : public LevelGeneratorOf<LevelGenerator_HC_Mode> {
public:
    static inline const engine::Vector3 kPlayerStart{0.0f, 20.0f, 118.0f};
    static constexpr float kSpawnHeight = 2.5f;
    static constexpr float kEndPieceOffset = 25.0f;

    // The tiles that get a piece 25 units nearer than themselves: every tile of the centre
    // column, and the tile at x 5 on the near row of an odd-width grid.
    static bool NearEndPieceAt(int x, int z) { return x == 0 || (x == 5 && z == 0); }

protected:
    const std::vector<engine::Prefab>& SizeAndWorld() override;
    void PlaceStart() override { MoveAvatar(kPlayerStart); }
    void PiecesAt(int x, int z) override;
    void Turn(int, int d) override { OuterColumnsFreeTurn(d, true); }
    void FreeTile(const engine::GameObject& tile) override;
    void Finish() override { DestroyTiles(); }

private:
    OnceWarning noSpawner_;
};
