/*
 * Checks that the lazy mode stats component resets the shared fight state when it starts, then
 * mirrors the headshot streak and the kill count on screen every frame. Stats builds the component
 * with a chosen number of streak images, and Shown reads back which of them are enabled. The
 * counters are static, so a test must set them before the load to see the reset, and after it to
 * see them displayed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatFixture.h"
#include "combat/PlayerStats_LazyMode.h"
#include "data/SceneNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

class PlayerStats_LazyModeTest : public CombatFixture {
protected:
    void Stats(int images) {
        Load(SceneNames::kLazyMode, [this, images] {
            auto* stats = engine::GameObject::Create("Stats")->AddComponent<PlayerStats_LazyMode>();
            for (int i = 0; i < images; ++i)
                stats->headShotHolder.push_back(engine::GameObject::Create("Streak")->AddComponent<engine::Image>());
            stats->kills = engine::GameObject::Create("Kills")->AddComponent<engine::Text>();
            // The local pointer hides the member of the same name, hence the explicit this.
            this->stats = stats;
        });
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& image : stats->headShotHolder) shown.push_back(image->enabled());
        return shown;
    }
    engine::Handle<PlayerStats_LazyMode> stats;
};

TEST_F(PlayerStats_LazyModeTest, StartIsTheStartOfFightReset) {
    // Each value differs from what the start should leave, so a forgotten reset shows up as a
    // failure.
    Player_Data::_hitPoints = -30;
    Player_Data::_inLevelKills = 12;
    Utility_MasterClass::playerArmor = 40;
    Utility_MasterClass::gameOver = true;
    Utility_MasterClass::spawnEnemies = false;
    ScoringManager::consecutiveHeadshots = 4;
    // No frame is run: the load alone must do the reset, and an empty image list must not hinder
    // it.
    Stats(0);
    EXPECT_EQ(Player_Data::_hitPoints, 100);
    EXPECT_EQ(Player_Data::_inLevelKills, 0);
    EXPECT_EQ(Utility_MasterClass::playerArmor, 0);
    EXPECT_FALSE(Utility_MasterClass::gameOver);
    EXPECT_TRUE(Utility_MasterClass::spawnEnemies);
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 0);
}

TEST_F(PlayerStats_LazyModeTest, ShowsOneImagePerStreakStepAndTheKills) {
    Stats(5);
    Frames(1);
    // Set after the load, because the start would put both counters back to zero.
    ScoringManager::consecutiveHeadshots = 3;
    Player_Data::_inLevelKills = 7;
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(stats->kills->text(), "7");
    // A streak longer than the list lights all five images and must not index past them.
    ScoringManager::consecutiveHeadshots = 9;
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, true)));
    ScoringManager::consecutiveHeadshots = 0;
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
}

}  // namespace
