/*
 * Checks that the single player generator depends on the engine's random seed and on nothing else
 * that varies between loads. Field seeds the engine, loads a fresh scene and turns the obstacles
 * into plain values, which can be compared after the scene they came from has been replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "data/SceneNames.h"
#include "platform/core/Random.h"
#include "scenes/LevelGeneratorPrefabs.h"
#include "world/LevelGenerator.h"
#include "world/Level_Generator_SinglePlayer.h"

namespace {

// The missions' generator with the game's own pieces, under an engine seed.
class FieldSeed : public WorldFixture {
protected:
    struct Laid {
        std::string name;
        engine::Vector3 at;
        float yaw;
        // The defaulted comparison is exact, floats included: the same seed must repeat the same
        // arithmetic, not merely land close.
        bool operator==(const Laid&) const = default;
    };
    std::vector<Laid> Field(std::uint32_t seed) {
        // Seeding comes before the load, since the generator draws its numbers while the scene
        // starts.
        engine::Random::InitState(seed);
        LevelGenerator* generator = nullptr;
        Load("FieldSeedTest", [&generator] {
            generator = LevelGeneratorPrefabs::AddSinglePlayer()->GetComponent<LevelGenerator>();
        });
        std::vector<Laid> laid;
        for (const auto& o : generator->obstacles())
            laid.push_back({o->name(), o->transform().position(), o->transform().eulerAngles().y});
        return laid;
    }
};

TEST_F(FieldSeed, ASeedLaysTheSameFieldTwice) {
    const std::vector<Laid> first = Field(1);
    // Two empty fields would also be equal, so the first must hold something.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Field(1), first);
}

TEST_F(FieldSeed, AnotherSeedLaysAnotherField) { EXPECT_NE(Field(1), Field(2)); }

TEST_F(FieldSeed, TheGamesPiecesLayWithoutAWarning) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) Field(seed);
    EXPECT_EQ(warnings, std::vector<std::string>{});
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
