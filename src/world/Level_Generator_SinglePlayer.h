#pragma once

#include "combat/OnceWarning.h"
#include "world/LevelGeneratorOf.h"

// The generator with a start for each fight scene. It parents nothing, leaves the outer columns
// free of obstacles and removes the tiles once the field stands.
class Level_Generator_SinglePlayer : public LevelGeneratorOf<Level_Generator_SinglePlayer> {
public:
    static constexpr float kMissionStartZ = -5.0f;
    static constexpr float kLazyStartZ = -45.0f;
    static inline const engine::Vector3 kHardCoreStart{0.0f, 20.0f, 200.0f};

protected:
    const std::vector<engine::Prefab>& SizeAndWorld() override;
    void PiecesAt(int x, int z) override;
    bool ParentsTiles() const override { return false; }
    void Turn(int turn, int d) override;
    void Finish() override { DestroyTiles(); }

private:
    void StartByScene();

    OnceWarning startParts_;
};
