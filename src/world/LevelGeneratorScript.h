#pragma once

#include "world/LevelGeneratorOf.h"

// The older mission generator: its grid grows with the missions played, walls of tiles stand
// on their edges along both sides, and the first obstacles are enemy attack props.
class LevelGeneratorScript : public LevelGeneratorOf<LevelGeneratorScript> {
public:
    static constexpr int kWorlds = 5;
    static constexpr float kWallOffset = 15.0f;
    static constexpr float kWallHeight = 5.0f;

    std::vector<engine::Prefab> enemyAttackProps;

protected:
    const std::vector<engine::Prefab>& SizeAndWorld() override;
    void PaintGrounds() override {}
    void PlaceStart() override;
    void PiecesAt(int x, int z) override;
    bool MarksTilesClean() const override { return false; }
    int PercentageDraw() override { return Draw(5, 15); }
    void BeforeTurns(int turns) override;
    void Turn(int turn, int d) override;
    void Finish() override;

private:
    int attackPropTurns_ = 0;
};
