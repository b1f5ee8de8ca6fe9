/*
 * Plays through the portal objective in pieces: bringing down its tiles, planting and carrying the
 * dynamite, collecting the core, reaching the zone and being hit by a portal bullet. Tests stage
 * their objects in the callback given to Fight or straight after it, move time on in fixed frames,
 * and then read the objects and the static fields of Utility_MasterClass, Player_Data and
 * ZombieSpawner_SP. Spawned objects are found by tag, which works because SetUp registers
 * templates whose tags belong to these tests alone. Counts that can carry over are compared with a
 * reading taken just before the action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZombieScene.h"
#include "combat/BulletScene.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "menu/DisplayInfoText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "support/CaseName.h"
#include "world/DeactivatePortal.h"
#include "world/DestroyPortalTIle.h"
#include "world/DynamiteManager.h"
#include "world/GetDynamitePlayer.h"
#include "world/OnDisableLetGO.h"
#include "world/PickupThePortalCore.h"
#include "world/PlantDynamiteToPortal.h"
#include "world/PortalBulletProperties.h"
#include "world/RotateCoreUpDown.h"

namespace {

// One string serves as a template's name and as its objects' tag, so that Tagged finds what was
// spawned from that template and nothing else in the scene.
constexpr const char* kDropTag = "TestDrop";
constexpr const char* kDrop = "TestDrop";
constexpr const char* kPickUp = "TestPickUpCore";
constexpr const char* kInstruction = "TestInstruction";

void RegisterTemplates() {
    engine::Prefab::Register(kDrop, [] {
        engine::GameObject* drop = engine::GameObject::Create(kDrop);
        drop->tag(kDropTag);
        return drop;
    });
    engine::Prefab::Register(kInstruction, [] {
        engine::GameObject* text = engine::GameObject::Create(kInstruction);
        text->tag(kInstruction);
        return text;
    });
    engine::Prefab::Register(kPickUp, [] {
        engine::GameObject* core = engine::GameObject::Create(kPickUp);
        core->tag(kPickUp);
        // The pick-up carries its own instruction template, so one core in play brings a second
        // object with it, and both have to go when it is collected.
        core->AddComponent<PickupThePortalCore>()->instructionText = engine::Prefab(kInstruction);
        return core;
    });
}

std::vector<engine::GameObject*> Tagged(const char* tag) { return engine::GameObject::FindGameObjectsWithTag(tag); }

class PortalObjective : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        RegisterTemplates();
    }
    // Frames last 0.02 s, so a second is 50 of them. Adding 0.5 before the cast rounds to the
    // nearest frame; without it a product just short of a whole number would lose one.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 50.0f + 0.5f), 0.02); }
};

// ---- Portal tiles ----

// A grid at (10, 0, 20) with three portal tiles spread along it, all of them spawn points.
class PortalTiles : public PortalObjective {
protected:
    void Grid(bool withParent = true, bool withSpawnables = true) {
        // The spawn list is static and a test may build a second grid, so both lists are emptied
        // first; otherwise tiles of the earlier grid would still be counted.
        tiles.clear();
        ZombieSpawner_SP::zombieLocationsList.clear();
        Fight(SceneNames::kSinglePlayer, [this, withParent, withSpawnables] {
            engine::GameObject* grid = engine::GameObject::Create("DropGrid");
            grid->transform().position({10.0f, 0.0f, 20.0f});
            for (int i = 0; i < 3; ++i) {
                engine::GameObject* object = engine::GameObject::Create("PortalTile");
                if (withParent) object->transform().SetParent(&grid->transform(), false);
                // Under the grid the tiles stand at world x 10, 16 and 22 and z 28, away from the
                // grid's own position, so a drop above the parent can't be mistaken for one above
                // the tile. Without a parent the same numbers are world coordinates.
                object->transform().localPosition({static_cast<float>(i) * 6.0f, 0.0f, 8.0f});
                auto* tile = object->AddComponent<OnDisableLetGO>();
                tile->health = 100;
                if (withSpawnables) tile->spawnables = {engine::Prefab(kDrop)};
                object->AddComponent<DestroyPortalTIle>()->onDisable = tile;
                tiles.emplace_back(tile);
                ZombieSpawner_SP::zombieLocationsList.emplace_back(object);
            }
        });
        Frames(1);
    }
    std::vector<engine::Handle<OnDisableLetGO>> tiles;
};

// Blows are dealt in order to one tile of 100 health, with no frame between them; falls tells
// whether they add up to at least 100.
struct TileBlowCase {
    const char* name;
    std::vector<int> blows;
    bool falls;
};
// GoogleTest finds this overload through the argument's namespace and prints the name in its
// messages; without it the case would show as raw bytes.
void PrintTo(const TileBlowCase& c, std::ostream* os) { *os << c.name; }


class PortalTileBlows : public PortalTiles, public ::testing::WithParamInterface<TileBlowCase> {};

TEST_P(PortalTileBlows, AFallenTileDropsOneSpawnableAboveItsParentAndLeavesTheSpawnList) {
    const TileBlowCase& c = GetParam();
    Grid();
    engine::GameObject* middle = &tiles[1]->gameObject();
    for (int blow : c.blows) tiles[1]->DamageTaken(blow);
    Frames(1);
    EXPECT_EQ(middle->activeSelf(), !c.falls);
    EXPECT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), c.falls ? 2u : 3u);
    int listed = 0;
    // The size alone would not show which tile was taken out, so the struck one is also looked for
    // by address.
    for (const auto& point : ZombieSpawner_SP::zombieLocationsList) listed += point.get() == middle ? 1 : 0;
    EXPECT_EQ(listed, c.falls ? 0 : 1);
    const std::vector<engine::GameObject*> drops = Tagged(kDropTag);
    ASSERT_EQ(drops.size(), c.falls ? 1u : 0u);
    if (c.falls) {
        const engine::Vector3 at = drops[0]->transform().position();
        // The grid stands at (10, 0, 20), and the drop comes 3 above it, although the struck tile
        // itself is at (16, 0, 28).
        EXPECT_FLOAT_EQ(at.x, 10.0f);
        EXPECT_FLOAT_EQ(at.y, 3.0f);
        EXPECT_FLOAT_EQ(at.z, 20.0f);
    }
}

// With 100 health, 99 leaves the tile standing with 1, while 60 + 40 reaches zero exactly and is
// enough. In the last case the tile is down after the first 1000, and the blows that follow must
// neither drop again nor take another entry off the spawn list.
INSTANTIATE_TEST_SUITE_P(Table, PortalTileBlows,
                         ::testing::Values(TileBlowCase{"AThousandBringsItDown", {1000}, true},
                                           TileBlowCase{"ExactlyItsHealthBringsItDown", {100}, true},
                                           TileBlowCase{"LessStandsIt", {99}, false},
                                           TileBlowCase{"BlowsAddUp", {60, 40}, true},
                                           TileBlowCase{"BlowsAfterTheFallDropNothingMore", {1000, 1000, 5}, true}),
                         CaseName());

TEST_F(PortalTiles, TheSceneEventBlowsTheTileUpAtOnce) {
    Grid();
    tiles[0]->GetComponent<DestroyPortalTIle>()->DestroyImediateThisTIle();
    tiles[0]->GetComponent<DestroyPortalTIle>()->DestroyImediateThisTIle();
    Frames(1);
    EXPECT_FALSE(tiles[0]->gameObject().activeSelf());
    EXPECT_EQ(Tagged(kDropTag).size(), 1u);
}

TEST_F(PortalTiles, ATileWithNothingToDropOrNoParentStillFalls) {
    Grid(false, true);
    tiles[0]->DamageTaken(1000);
    EXPECT_FALSE(tiles[0]->gameObject().activeSelf());
    Grid(true, false);
    tiles[0]->DamageTaken(1000);
    EXPECT_FALSE(tiles[0]->gameObject().activeSelf());
    EXPECT_EQ(ZombieSpawner_SP::zombieLocationsList.size(), 2u);
    EXPECT_TRUE(Tagged(kDropTag).empty());
}

// ---- The dynamite ----

// A socket ahead of the player with its countdown, its cube and its effects; the dynamite lies
// beside it; a mission core at tier 5 that the blast's kills cannot finish; the missions spawner.
class Dynamite : public PortalObjective {
protected:
    void Socket() {
        Player_Data::Tier(5);
        Fight(SceneNames::kSinglePlayer, [this] {
            engine::GameObject* object = engine::GameObject::Create("Socket");
            object->transform().position({0.0f, 1.0f, 6.0f});
            socket = object->AddComponent<PlantDynamiteToPortal>();
            auto* body = object->AddComponent<engine::Rigidbody>();
            // Kinematic, weightless and frozen, the socket hangs in place until the blast undoes
            // all three settings; leaving any one of them on would keep it from falling.
            body->isKinematic(true);
            body->useGravity(false);
            body->constraints(engine::RigidbodyConstraints::FreezeAll);
            object->AddComponent<engine::BoxCollider>();
            object->AddComponent<engine::Button>();
            object->AddComponent<DisplayInfoText>()->infoText = "Plant the dynamite";
            socket->rotationSpeed = 30.0f;
            socket->countDownText = object->AddComponent<engine::Text>();
            engine::GameObject* fill = engine::GameObject::Create("Countdown");
            fill->transform().SetParent(&object->transform(), false);
            socket->coundownTimer = fill->AddComponent<engine::Image>();
            fill->SetActive(false);
            socket->explosion = engine::GameObject::Create("Explosion");
            socket->explosion->SetActive(false);
            socket->portalCube =
                engine::CreatePrimitive(engine::PrimitiveType::Cube, "PortalCube", {0.5f, 0.2f, 0.9f, 1.0f});
            socket->particleDisable = engine::GameObject::Create("Glow");
            socket->particleSystemRadiate = engine::GameObject::Create("Radiate");
            socket->portalCoreItself = engine::Prefab(kPickUp);
            dynamite = engine::GameObject::Create("Dynamite");
            dynamite->tag(PlantDynamiteToPortal::kDynamiteTag);
            dynamite->transform().position({3.0f, 0.0f, 3.0f});
            core = engine::GameObject::Create("Portal")->AddComponent<PortalStats>();
            spawner = engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner_SP>();
        });
        Frames(1);
    }
    // Runs until the blast's text shows, keeping each whole second the countdown showed;
    // returns the seconds it took.
    float RunToTheBlast(std::vector<std::string>& shown, float limit = 40.0f) {
        float seconds = 0.0f;
        // The limit ends the loop when no blast comes, so that a failing test stops after 40 s of
        // game time instead of running on. A number stays on show for about 50 frames and is kept
        // once, because a text equal to the last one kept is skipped; the empty text and the
        // blast's own text are left out.
        while (seconds < limit && socket->countDownText->text() != PlantDynamiteToPortal::kBoom) {
            Frames(1, 0.02);
            seconds += 0.02f;
            const std::string& text = socket->countDownText->text();
            if (!text.empty() && text != PlantDynamiteToPortal::kBoom && (shown.empty() || shown.back() != text))
                shown.push_back(text);
        }
        return seconds;
    }
    engine::Handle<PlantDynamiteToPortal> socket;
    engine::Handle<engine::GameObject> dynamite;
    engine::Handle<PortalStats> core;
    engine::Handle<ZombieSpawner_SP> spawner;
};

TEST_F(Dynamite, CountsDownThirtySecondsThenHaltsSpawningWithoutAVictory) {
    Socket();
    socket->PlantDynamite();
    EXPECT_EQ(dynamite->transform().parent(), &socket->transform());
    EXPECT_FLOAT_EQ(dynamite->transform().localPosition().y, 2.0f);
    EXPECT_TRUE(socket->coundownTimer->gameObject().activeSelf());
    std::vector<std::string> shown;
    const float seconds = RunToTheBlast(shown);
    // 300 steps of 0.1 s, one more where the float steps fall short.
    EXPECT_GE(seconds, 29.9f);
    EXPECT_LE(seconds, 30.25f);
    // The numbers run from 29 down to 0, which makes 30 of them; 30 itself never shows.
    ASSERT_EQ(shown.size(), 30u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(29 - i));
    EXPECT_FALSE(Utility_MasterClass::spawnEnemies);
    EXPECT_TRUE(spawner->haltedByDynamite);
    // The blast stops the spawning but is not a victory: the game goes on and the core still
    // stands.
    EXPECT_FALSE(Utility_MasterClass::gameOver);
    EXPECT_FALSE(core->exploded);
}

TEST_F(Dynamite, TheBlastDropsTheSocketAndLeavesACoreAboveIt) {
    Socket();
    socket->PlantDynamite();
    std::vector<std::string> shown;
    RunToTheBlast(shown);
    EXPECT_TRUE(socket->explosion->activeSelf());
    EXPECT_FALSE(socket->particleDisable->activeSelf());
    EXPECT_FALSE(socket->portalCube->GetComponent<engine::Renderer>()->enabled());
    const std::vector<engine::GameObject*> cores = Tagged(kPickUp);
    ASSERT_EQ(cores.size(), 1u);
    EXPECT_FLOAT_EQ(cores[0]->transform().position().y, 4.0f);
    engine::Rigidbody* body = socket->GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(body->useGravity());
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
    const float height = socket->transform().position().y;
    Seconds(0.5f);
    EXPECT_LT(socket->transform().position().y, height);
}

TEST_F(Dynamite, ASecondPlantingIsIgnored) {
    Socket();
    socket->PlantDynamite();
    // Five of the thirty seconds are gone, so about 25 remain. The lower bound fails if a second
    // planting makes the countdown run faster, and the count of cores fails if a second blast
    // follows within the next second.
    Seconds(5.0f);
    socket->PlantDynamite();
    std::vector<std::string> shown;
    const float seconds = RunToTheBlast(shown);
    EXPECT_GE(seconds, 24.8f);
    Seconds(1.0f);
    EXPECT_EQ(Tagged(kPickUp).size(), 1u);
}

TEST_F(Dynamite, WithoutDynamiteInTheSceneNothingIsPlanted) {
    Socket();
    engine::Object::Destroy(dynamite.get());
    Frames(1);
    socket->PlantDynamite();
    EXPECT_FALSE(socket->dynamitePlanted);
    // Longer than the 30 s countdown, so one that had been started would have ended and left a
    // core.
    Seconds(31.0f);
    EXPECT_TRUE(Tagged(kPickUp).empty());
}

TEST_F(Dynamite, TheSocketSpinsUntilPlantedThenLeavesTheGaze) {
    Socket();
    const float before = socket->transform().eulerAngles().y;
    Seconds(1.0f);
    // 30 degrees a second for one second; the tolerance of 1 leaves room for a frame's turn of
    // 0.6.
    EXPECT_NEAR(socket->transform().eulerAngles().y - before, 30.0f, 1.0f);
    socket->PlantDynamite();
    Frames(1);
    // The angle is read a frame after planting, so a last turn within that frame does not matter.
    const float planted = socket->transform().eulerAngles().y;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(socket->transform().eulerAngles().y, planted);
    EXPECT_FALSE(socket->GetComponent<engine::Button>()->enabled());
    EXPECT_FALSE(socket->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(socket->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(socket->GetComponent<DisplayInfoText>()->infoText.empty());
}

TEST_F(Dynamite, ReachingThePortalPutsOutTheRadiance) {
    Socket();
    Frames(2);
    EXPECT_TRUE(socket->particleSystemRadiate->activeSelf());
    Utility_MasterClass::portalZonedIn = true;
    Frames(1);
    EXPECT_FALSE(socket->particleSystemRadiate->activeSelf());
}

// Three zombies come in just before the blast; one has fallen already and one carries a second
// head. The blast pays a head shot on each standing zombie, once.
TEST_F(Dynamite, TheBlastStrikesEachStandingZombieOnce) {
    Socket();
    socket->PlantDynamite();
    // About 3 s are left before the blast. The first zombie falls soon after this and is checked
    // roughly 4.5 s later, within the 6 s for which a fallen one stays.
    Seconds(27.0f);
    std::vector<engine::Handle<Zombie_Manager_Script>> zombies;
    for (int i = 0; i < 3; ++i) zombies.emplace_back(Zombie({static_cast<float>(i) * 2.0f - 2.0f, 1.0f, 30.0f}));
    engine::GameObject* secondHead = engine::GameObject::Create("SecondHead");
    // A search by head tag meets this zombie twice, so the blast has to strike by zombie and not
    // by head.
    secondHead->tag(Zombie_Manager_Script::kHeadTag);
    secondHead->transform().SetParent(&zombies[2]->transform(), false);
    Frames(2);
    zombies[0]->ReduceHealth(1000);
    Seconds(1.0f);
    // The counts are read after the first zombie's fall has been paid, so the differences below
    // hold the blast's share alone: three zombies less the fallen one.
    const int kills = Player_Data::_inLevelKills;
    const int headShots = Player_Data::TotalHeadShots();
    std::vector<std::string> shown;
    RunToTheBlast(shown);
    Seconds(1.5f);
    // The fallen one is removed 6 s after its fall, so it is still there to be skipped.
    for (const auto& zombie : zombies) {
        ASSERT_TRUE(zombie);
        EXPECT_TRUE(zombie->alreadyDown);
    }
    EXPECT_EQ(Player_Data::_inLevelKills - kills, 2);
    EXPECT_EQ(Player_Data::TotalHeadShots() - headShots, 2);
}

// ---- Carrying the dynamite ----

struct CarryCase {
    const char* name;
    bool holder;
};
void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.name; }


class CarryDynamite : public PortalObjective, public ::testing::WithParamInterface<CarryCase> {};

TEST_P(CarryDynamite, GoesIntoTheHoldersHandsWhereThePlayerHasOne) {
    const CarryCase& c = GetParam();
    engine::Handle<engine::Transform> hands;
    engine::Handle<DynamiteManager> stick;
    Fight(SceneNames::kSinglePlayer, [&] {
        if (c.holder) {
            engine::GameObject* holder = engine::GameObject::Create("DynamiteHolder");
            holder->transform().SetParent(&avatar.avatar->transform(), false);
            holder->transform().localPosition({0.3f, 1.2f, 0.5f});
            // The offset and the 40 degrees give the holder a pose unlike the lying stick's, so
            // the checks show that position and rotation are taken over along with the parent.
            holder->transform().localEulerAngles({0.0f, 40.0f, 0.0f});
            hands = &holder->transform();
            avatar.rig->AddComponent<GetDynamitePlayer>()->dynamiteHolder = hands;
        }
        engine::GameObject* object = engine::GameObject::Create("Dynamite");
        object->transform().position({3.0f, 0.0f, 3.0f});
        object->AddComponent<engine::BoxCollider>();
        stick = object->AddComponent<DynamiteManager>();
    });
    Frames(1);
    stick->ParentDynamiteToPlayer();
    if (c.holder) {
        EXPECT_EQ(stick->transform().parent(), hands.get());
        EXPECT_FLOAT_EQ((stick->transform().position() - hands->position()).magnitude(), 0.0f);
        EXPECT_NEAR(stick->transform().eulerAngles().y, 40.0f, 0.01f);
    } else {
        EXPECT_EQ(stick->transform().parent(), nullptr);
        EXPECT_FLOAT_EQ(stick->transform().position().x, 3.0f);
    }
    EXPECT_EQ(stick->GetComponent<engine::BoxCollider>()->enabled(), !c.holder);
}

INSTANTIATE_TEST_SUITE_P(Table, CarryDynamite,
                         ::testing::Values(CarryCase{"FoundInThePlayersParents", true},
                                           CarryCase{"NoHolderLeavesItLying", false}),
                         CaseName());

// ---- The pick-up core ----

TEST_F(PortalObjective, ThePickUpAddsOneCoreToBothCountsOnceAndGoesWithItsInstruction) {
    Fight(SceneNames::kSinglePlayer, [] {});
    engine::GameObject* pickUp = engine::Instantiate(engine::Prefab(kPickUp));
    Frames(1);
    EXPECT_EQ(Tagged(kInstruction).size(), 1u);
    const int cores = Player_Data::PowerCores();
    const int toSpend = Player_Data::PowerCores_ToSpend();
    auto* core = pickUp->GetComponent<PickupThePortalCore>();
    core->AddPortalCoreToPlayer();
    core->AddPortalCoreToPlayer();  // the same frame, before it is gone
    EXPECT_EQ(Player_Data::PowerCores() - cores, 1);
    EXPECT_EQ(Player_Data::PowerCores_ToSpend() - toSpend, 1);
    Frames(1);
    EXPECT_TRUE(Tagged(kPickUp).empty());
    EXPECT_TRUE(Tagged(kInstruction).empty());
}

// ---- The zone detector ----

struct DetectorCase {
    const char* name;
    const char* tag;
    bool zonedIn;
};
void PrintTo(const DetectorCase& c, std::ostream* os) { *os << c.name; }


class ZoneDetector : public PortalObjective, public ::testing::WithParamInterface<DetectorCase> {};

TEST_P(ZoneDetector, OnlyThePlayersDetectorMarksThePortalReached) {
    const DetectorCase& c = GetParam();
    engine::Handle<engine::GameObject> mover;
    Fight(SceneNames::kSinglePlayer, [&] {
        engine::GameObject* zone = engine::GameObject::Create("PortalZone");
        zone->transform().position({0.0f, 0.0f, 20.0f});
        auto* box = zone->AddComponent<engine::BoxCollider>();
        // Centred at z = 20 and 6 deep, the zone spans z from 17 to 23. The detector starts at z =
        // 10 with a radius of 0.5, well outside it, and is later set right at its centre.
        box->size({6.0f, 4.0f, 6.0f});
        box->isTrigger(true);
        zone->AddComponent<DeactivatePortal>();
        engine::GameObject* detector = engine::GameObject::Create("Detector");
        detector->tag(c.tag);
        detector->transform().position({0.0f, 0.0f, 10.0f});
        detector->AddComponent<engine::SphereCollider>()->radius(0.5f);
        auto* body = detector->AddComponent<engine::Rigidbody>();
        // A kinematic body is not moved by gravity or contacts, so the detector stays exactly
        // where the test puts it.
        body->isKinematic(true);
        mover = detector;
    });
    // The detector first spends three frames outside, which shows that entering the zone, not mere
    // presence in the scene, sets the flag.
    Frames(3, 0.02);
    EXPECT_FALSE(Utility_MasterClass::portalZonedIn);
    mover->transform().position({0.0f, 0.0f, 20.0f});
    Frames(3, 0.02);
    EXPECT_EQ(Utility_MasterClass::portalZonedIn, c.zonedIn);
}

INSTANTIATE_TEST_SUITE_P(Table, ZoneDetector,
                         ::testing::Values(DetectorCase{"PortalDetector", DeactivatePortal::kDetectorTag, true},
                                           DetectorCase{"PlayerBody", "Player", false},
                                           DetectorCase{"Zombie", "ZombieBody", false}),
                         CaseName());

// ---- The spinner ----

TEST_F(PortalObjective, TheCoreTurnsByItsSpeedInDegreesASecond) {
    engine::Handle<RotateCoreUpDown> spinner;
    Fight(SceneNames::kSinglePlayer, [&] { spinner = engine::GameObject::Create("Core")->AddComponent<RotateCoreUpDown>(); });
    spinner->rotationSPeed = 20.0f;
    Seconds(2.0f);
    // 20 degrees a second for 2 s makes 40. The tolerance is just above one frame's turn of 0.4
    // degrees, so a frame more or less does not fail the test.
    EXPECT_NEAR(spinner->transform().eulerAngles().y, 40.0f, 0.5f);
}

// ---- The portal bullet ----

// The avatar at the origin, once started 30 units off to the side; the pool with the game's
// portal bullets; a bullet flies toward the avatar along -z.
class PortalBullet : public PortalObjective {
protected:
    void Range(const std::function<void()>& more = {}) {
        Fight(SceneNames::kSinglePlayer, [this, more] {
            BulletScene::GiveBody(avatar.avatar->gameObject());
            range.BuildPool(3);
            if (more) more();
        });
        Frames(1, 0.02);
        // The avatar really stands at the origin, so being sent to this point is easy to tell from
        // staying put.
        ThePlayerGameObject::startPosition = {30.0f, 0.0f, -40.0f};
    }
    static engine::GameObject* Fire(float distance) {
        return BulletScene::TowardOrigin(GameObjectPool_Instantiator::GetPortalBullet(), distance);
    }
    BulletScene range;
};

TEST_F(PortalBullet, ThePoolHoldsSixPortalBulletsWaitingUnseen) {
    Range();
    ASSERT_EQ(GameObjectPool_Instantiator::portalBulletArray.size(), 6u);
    for (const auto& bullet : GameObjectPool_Instantiator::portalBulletArray) {
        ASSERT_TRUE(bullet);
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_NE(bullet->GetComponent<PortalBulletProperties>(), nullptr);
    }
}

struct PortalHitCase {
    const char* name;
    const char* tag;  // a box between the bullet and the player, or none
    bool stopsAtTheBox;
};
void PrintTo(const PortalHitCase& c, std::ostream* os) { *os << c.name; }


class PortalBulletHits : public PortalBullet, public ::testing::WithParamInterface<PortalHitCase> {};

TEST_P(PortalBulletHits, StopsAtAZoneOrThePlayerAndSendsOnlyThePlayerBack) {
    const PortalHitCase& c = GetParam();
    Range([&c] {
        if (c.tag[0] == '\0') return;
        engine::GameObject* box = BulletScene::Target(c.tag, 6.0f);
        box->transform().position({0.0f, 0.0f, 6.0f});
        // Only the zone is a trigger. The prop and the zombie are solid boxes, so the bullet has
        // to pass them by their tag and not because physics lets it through.
        box->GetComponent<engine::BoxCollider>()->isTrigger(std::string(c.tag) == PortalBulletProperties::kZoneTag);
    });
    engine::GameObject* bullet = Fire(12.0f);
    ASSERT_NE(bullet, nullptr);
    // Five frames take the bullet from z = 12 to the box at z = 6 but not as far as the avatar, so
    // at this moment a stopped bullet can only have met the zone.
    Seconds(0.1f);
    EXPECT_EQ(bullet->activeSelf(), !c.stopsAtTheBox);
    EXPECT_EQ(range.Hole(0)->activeSelf(), c.stopsAtTheBox);
    // At most 150 frames, 3 s, are given for the rest of the flight. That is short of the five
    // seconds after which a bullet goes off by itself, so the end seen here comes from a hit.
    for (int frame = 0; frame < 150 && bullet->activeSelf(); ++frame) Frames(1, 0.02);
    EXPECT_FALSE(bullet->activeSelf());
    engine::GameObject* hole = range.Hole(0);
    EXPECT_TRUE(hole->activeSelf());
    // A portal bullet's end raises dust but leaves no mark, whether it met the zone or the avatar.
    EXPECT_FALSE(BulletScene::DecalShown(*hole));
    EXPECT_TRUE(BulletScene::Dusted(*hole));
    const engine::Vector3 player = avatar.avatar->transform().position();
    if (c.stopsAtTheBox) {
        EXPECT_FLOAT_EQ(player.x, 0.0f);
        EXPECT_FLOAT_EQ(player.z, 0.0f);
    } else {
        EXPECT_FLOAT_EQ(player.x, 30.0f);
        // startPosition has y = 0; the avatar is put down 3 above it.
        EXPECT_FLOAT_EQ(player.y, 3.0f);
        EXPECT_FLOAT_EQ(player.z, -40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PortalBulletHits,
                         ::testing::Values(PortalHitCase{"OpenFieldReachesThePlayer", "", false},
                                           PortalHitCase{"ZoneStopsIt", "Zone", true},
                                           PortalHitCase{"PropLetsItThrough", "Prop", false},
                                           PortalHitCase{"ZombieLetsItThrough", "ZombieBody", false}),
                         CaseName());

TEST_F(PortalBullet, ABulletThatMeetsNothingGoesOffFiveSecondsIn) {
    Range();
    engine::GameObject* bullet = GameObjectPool_Instantiator::GetPortalBullet();
    ASSERT_NE(bullet, nullptr);
    // Identity rotation faces along +z, away from the avatar at the origin, so the bullet has
    // nothing to hit.
    bullet->transform().SetPositionAndRotation({0.0f, 0.0f, 5.0f}, engine::Quaternion::identity());
    // 4.9 s and then 0.2 s more put the two readings on either side of the five-second mark.
    Seconds(4.9f);
    EXPECT_TRUE(bullet->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(bullet->activeSelf());
}

}  // namespace
