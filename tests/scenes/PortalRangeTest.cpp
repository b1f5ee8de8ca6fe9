/*
 * Loads the registered portal range scene afresh for each test and steps it in frames of 0.02 s.
 * The tests cover the tiles that act as spawn points and leave a drop, the dynamite that is
 * carried, planted and blown for a core, the portal's health on the HUD, and the zone that notes
 * the player's arrival. Clicks invoke a button's onClick directly, so no pointer or gaze is
 * simulated. Outcomes are read from the scene's objects and from static state such as Player_Data
 * and the spawn list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "menu/DisplayInfoText.h"
#include "platform/ui/Button.h"
#include "scenes/GameScenes.h"
#include "scenes/PortalCorePickUpPrefab.h"
#include "scenes/PortalTilePrefab.h"
#include "scenes/ShardPrefab.h"
#include "world/DestroyPortalTIle.h"
#include "world/DynamiteManager.h"
#include "world/OnDisableLetGO.h"
#include "world/PickupThePortalCore.h"
#include "world/PlantDynamiteToPortal.h"
#include "world/WorldFixture.h"

namespace {

// The portal range as the game builds it, played headless: the gaze's clicks are the buttons'.
class PortalRangeTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameScenes::RegisterAll();
        ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kPortalRange));
        Frames(2, 0.02);
    }
    // Turns seconds into frames at 50 a second; the added 0.5 rounds to the nearest whole frame,
    // so 0.2 s gives 10 frames even if the product falls just below 10.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f), 0.02); }
    // Also requires a non-empty info text, so a button that would tell the player nothing fails
    // the test.
    static void Click(engine::GameObject& object) {
        auto* button = object.GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << object.name();
        EXPECT_FALSE(object.GetComponent<DisplayInfoText>()->infoText.empty()) << object.name();
        button->onClick.Invoke();
    }
    // Searches only objects tagged "Untagged"; one with the right name but another tag is not
    // found.
    static std::vector<engine::GameObject*> Named(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            if (object->name() == name) found.push_back(object);
        return found;
    }
};

TEST_F(PortalRangeTest, TheThreeTilesAreSpawnPointsThatDropAShardOrACoreOverTheGrid) {
    ASSERT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), 3u);
    for (const auto& point : ZombieSpawner_SP::zombieLocationsList) {
        ASSERT_TRUE(point);
        EXPECT_EQ(point->tag(), PortalTilePrefab::kTag);
        auto* tile = point->GetComponent<OnDisableLetGO>();
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(tile->spawnables.size(), 2u);
        for (const engine::Prefab& drop : tile->spawnables) EXPECT_TRUE(drop.valid()) << drop.name();
        // Outside the tile, so it still plays once the tile is off.
        ASSERT_TRUE(tile->explosionOfTileCore);
        EXPECT_NE(tile->explosionOfTileCore->gameObject().transform().parent(), &point->transform());
    }
    // The pointer and the grid's position are taken before the tile is destroyed, because that
    // removes its entry from the list, leaving 2 of 3. The tile object itself is only switched
    // off, so it can still be asked for activeSelf.
    engine::GameObject* first = ZombieSpawner_SP::zombieLocationsList[0].get();
    const engine::Vector3 grid = first->transform().parent()->position();
    first->GetComponent<DestroyPortalTIle>()->DestroyImediateThisTIle();
    Frames(1, 0.02);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), 2u);
    // Which of the two spawnables drops is left open, so both kinds are gathered and exactly one
    // is expected in total.
    std::vector<engine::GameObject*> drops = Named(ShardPrefab::kName);
    for (engine::GameObject* core : Named(PortalCorePickUpPrefab::kName)) drops.push_back(core);
    ASSERT_EQ(drops.size(), 1u);
    // The length of the difference checks all three axes at once: the drop lies 3 units straight
    // above the tile's parent.
    EXPECT_NEAR((drops[0]->transform().position() - (grid + engine::Vector3{0.0f, 3.0f, 0.0f})).magnitude(), 0.0f,
                1e-3f);
}

TEST_F(PortalRangeTest, CarryPlantAndTakeTheCoreThroughTheGazeButtons) {
    engine::GameObject* dynamite = engine::GameObject::FindWithTag(PlantDynamiteToPortal::kDynamiteTag);
    ASSERT_NE(dynamite, nullptr);
    Click(*dynamite);
    ASSERT_NE(dynamite->transform().parent(), nullptr);
    EXPECT_EQ(dynamite->transform().parent()->gameObject().name(), "DynamiteHolder");
    auto* socket = engine::FindObjectOfType<PlantDynamiteToPortal>();
    ASSERT_NE(socket, nullptr);
    Click(socket->gameObject());
    EXPECT_TRUE(socket->dynamitePlanted);
    // Planting hands the same dynamite object over from the holder to the socket.
    EXPECT_EQ(dynamite->transform().parent(), &socket->transform());
    // Runs 1550 frames, by the end of which the countdown must have reached its final text and
    // left a core to pick up.
    Seconds(31.0f);
    EXPECT_EQ(socket->countDownText->text(), PlantDynamiteToPortal::kBoom);
    auto* pickUp = engine::FindObjectOfType<PickupThePortalCore>();
    ASSERT_NE(pickUp, nullptr);
    ASSERT_TRUE(pickUp->instruction);
    const int cores = Player_Data::PowerCores();
    Click(pickUp->gameObject());
    // Compared as a difference, so the number of cores on record beforehand does not matter.
    EXPECT_EQ(Player_Data::PowerCores() - cores, 1);
    Frames(1, 0.02);
    EXPECT_EQ(engine::FindObjectOfType<PickupThePortalCore>(), nullptr);
}

TEST_F(PortalRangeTest, TheCoresBarAndLineSitOnTheFightHud) {
    ASSERT_TRUE(PortalStats::Instance);
    ASSERT_TRUE(PortalStats::Instance->portalHealth);
    ASSERT_TRUE(PortalStats::Instance->portalHealthText);
    EXPECT_EQ(PortalStats::Instance->portalHealth->transform().parent()->gameObject().name(), "Fight Hud");
    EXPECT_EQ(PortalStats::Instance->portalHealthText->transform().parent()->gameObject().name(), "Fight Hud");
    // No damage has been dealt yet, so the line must show the full health.
    EXPECT_EQ(PortalStats::Instance->portalHealthText->text(), std::to_string(PortalStats::Instance->GetMaxHealth()));
}

TEST_F(PortalRangeTest, WalkingIntoThePortalsZoneMarksItReached) {
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    ASSERT_NE(avatar, nullptr);
    // Half a second at the starting place first: a zone that reached that far, or a flag left set,
    // would otherwise make the last check pass without any walking.
    Seconds(0.5f);
    EXPECT_FALSE(Utility_MasterClass::portalZonedIn);
    avatar->SetPOsition({0.0f, 1.0f, 8.0f});
    // Ten frames give the zone time to notice the avatar at its new position.
    Seconds(0.2f);
    EXPECT_TRUE(Utility_MasterClass::portalZonedIn);
}

}  // namespace
