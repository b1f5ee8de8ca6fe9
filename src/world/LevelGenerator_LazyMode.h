#pragma once

#include "combat/OnceWarning.h"
#include "world/LevelGeneratorOf.h"

// Lazy Mode's field: tiles laid like bricks, kept after the run, and the player's start before
// the near end (the zone moves up to the field unless the weapon is scoped).
class LevelGenerator_LazyMode : public LevelGeneratorOf<LevelGenerator_LazyMode> {
public:
    static inline const engine::Vector3 kStartCopyAt{-2.5f, 0.0f, -47.3f};
    static inline const engine::Vector3 kUnscopedStart{-2.5f, 1.0f, -45.0f};
    static constexpr float kZoneZ = 10.0f;
    static constexpr float kBrickShift = 5.0f;

    engine::Handle<engine::GameObject> playerStartTile;
    engine::Handle<engine::GameObject> zone;
    engine::Prefab backgroundsTile;  // a far background the grid never reaches
    engine::Vector3 playerStartPositionHolder;

protected:
    const std::vector<engine::Prefab>& SizeAndWorld() override;
    void PaintGrounds() override;
    void PlaceStart() override;
    void PiecesAt(int x, int z) override;
    engine::Vector3 TilePosition(int x, int z) const override;
    void Turn(int turn, int d) override;

private:
    engine::Vector3 StartPosition();
    void PlacePlayer();

    OnceWarning missing_;
};
