/*
 * Plays the three fight modes as whole scenes and checks what they hold, how they start, how the
 * zombies come on and how a fight ends. Scenes() describes the modes as test parameters, and the
 * fixtures load one directly with LoadFight or through the menu's button, then advance time in
 * steps until something happens or a limit runs out. Much of the state is static (Player_Data,
 * Utility_MasterClass, ScoringManager), so what a test sets before the load is what the scene
 * starts from. The last tests follow Lazy Mode's zone with different weapons in hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "FightSceneFixture.h"
#include "combat/DisplayPlayerHealth.h"
#include "combat/GamePause_Script.h"
#include "combat/GameObjectPool_Instantiator.h"
#include "combat/PlayerStats_LazyMode.h"
#include "combat/ShootButtonManager.h"
#include "scenes/PlayerRigPrefab.h"
#include "combat/WeaponStatus.h"
#include "data/SceneNames.h"
#include "data/TipsOnDemandText.h"
#include "data/Utility_MasterClass.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/render/RenderSettings.h"
#include "support/CaseName.h"
#include "world/DeactivatePortal.h"
#include "world/DropGrid.h"
#include "world/DynamiteManager.h"
#include "world/GetDynamitePlayer.h"
#include "world/LevelGenerator_HC_Mode.h"
#include "world/LevelGenerator_LazyMode.h"
#include "world/Level_Generator_SinglePlayer.h"
#include "world/OnDisableLetGO.h"
#include "world/PlantDynamiteToPortal.h"
#include "world/EndGameSinglePlayer.h"
#include "world/EndGame_LazyMode.h"
#include "world/OnDisableStartTheRound.h"
#include "world/RewardSystem.h"
#include "world/ScoringManager.h"
#include "world/ZoneManager_LazyMode.h"
#include "world/Zome_Manager.h"

namespace {

// One thing a fight's components look up: by tag, by object name or by component type.
struct Lookup {
    // Names the lookup in the failure message, since the function itself cannot be printed.
    std::string what;
    // Run when the test asks, not when the list is built: the parameter lists are made before any
    // test has loaded a scene.
    std::function<bool()> found;
};

Lookup Tag(const std::string& tag) {
    // The tag is captured by value because the function outlives the argument.
    return {"tag " + tag, [tag] { return engine::GameObject::FindWithTag(tag) != nullptr; }};
}
// The missions' draw-in column, which its spawner keeps switched off until the round starts.
Lookup DrawInEffect() {
    return {"the spawner's draw-in effect", [] {
                const auto* spawner = engine::FindObjectOfType<ZombieSpawner_SP>(true);
                // Goes through the spawner's own reference, so it holds while the effect is
                // switched off; a scene without the spawner gives false.
                return spawner != nullptr && spawner->particleDrawInEffect;
            }};
}
template <class T>
Lookup Type(const std::string& name) {
    // The true argument takes in switched-off objects as well, so a type in an absent list must
    // not be there even hidden.
    return {"type " + name, [] { return engine::FindObjectOfType<T>(true) != nullptr; }};
}

// What every fight scene holds, whatever its mode.
std::vector<Lookup> EveryFight() {
    return {Type<Scene_Manager>("Scene_Manager"), Tag(TipsOnDemandText::kTag), Type<TipsOnDemandText>("TipsOnDemandText"),
            Type<engine::Light>("Light"), Tag(ThePlayerGameObject::kTag), Type<ThePlayerGameObject>("ThePlayerGameObject"),
            Tag(WeaponChange_Script::kTag), Tag(GameObjectPool_Instantiator::kTag), Tag(Zombie_Manager_Script::kLongShotTag),
            Tag(RewardSystem::kTag), Type<DisplayPlayerHealth>("DisplayPlayerHealth"),
            Type<PlayerStats_LazyMode>("PlayerStats_LazyMode"), Type<GamePause_Script>("GamePause_Script"),
            Tag("SkillTree"), Tag("UIShootControlls"), Tag("ReticleMasterList"), Tag(WeaponChange_Script::kPrimaryIconTag),
            Tag(WeaponChange_Script::kSecondaryIconTag), Tag(WeaponChange_Script::kSpareIconTag),
            Tag(WeaponStatus::kAmmoInStockTag), Tag(WeaponStatus::kBulletsInClipTag), Tag("Floor"),
            Type<PortalStats>("PortalStats")};
}

// Puts the shared lookups in front of one mode's own. The absent lists do not pass through here,
// since what EveryFight names belongs in all three modes.
std::vector<Lookup> With(std::vector<Lookup> mode) {
    std::vector<Lookup> all = EveryFight();
    all.insert(all.end(), mode.begin(), mode.end());
    return all;
}

struct SceneCase {
    const char* name;
    const char* scene;
    // The name of the button's object in the menu scene, as FromTheMenu looks it up.
    const char* menuButton;
    std::vector<Lookup> present;
    std::vector<Lookup> absent;  // what belongs to another mode
};

// HardCore has to stay last: GroundFights drops the last entry to get the two fights on the
// ground.
std::vector<SceneCase> Scenes() {
    return {
        {"LazyMode", SceneNames::kLazyMode, "Lazy Mode",
         With({Type<LevelGenerator_LazyMode>("LevelGenerator_LazyMode"), Type<Spawner_LazyMode>("Spawner_LazyMode"),
               Type<DropGrid>("DropGrid"),
               Type<ZoneManager_LazyMode>("ZoneManager_LazyMode"), Type<EndGame_LazyMode>("EndGame_LazyMode"),
               Type<DisplayScore_LazyMode>("DisplayScore_LazyMode"), Tag("EndGameLMCanvas"),
               Type<DeliverSpawnEffectToLocation>("DeliverSpawnEffectToLocation")}),
         {Type<ZombieSpawner_SP>("ZombieSpawner_SP"), Type<ZombieSpawner_HC>("ZombieSpawner_HC"),
          Type<Zome_Manager>("Zome_Manager"), Type<EndGameSinglePlayer>("EndGameSinglePlayer"),
          Type<Level_Generator_SinglePlayer>("Level_Generator_SinglePlayer"), Type<PlantDynamiteToPortal>("PlantDynamiteToPortal")}},
        {"Missions", SceneNames::kSinglePlayer, "The Gravenmoor",
         With({Type<Level_Generator_SinglePlayer>("Level_Generator_SinglePlayer"),
               Type<ZombieSpawner_SP>("ZombieSpawner_SP"), Type<DropGrid>("DropGrid"),
               Tag(DynamiteManager::kPortalCubeTag), Tag(PlantDynamiteToPortal::kDynamiteTag),
               Tag(DeactivatePortal::kDetectorTag), Type<GetDynamitePlayer>("GetDynamitePlayer"),
               Type<PlantDynamiteToPortal>("PlantDynamiteToPortal"), Type<OnDisableLetGO>("OnDisableLetGO"),
               Type<OnDisableStartTheRound>("OnDisableStartTheRound"), Type<Zome_Manager>("Zome_Manager"),
               Type<EndGameSinglePlayer>("EndGameSinglePlayer"),
               Type<DisplayScore_SinglePlayer>("DisplayScore_SinglePlayer"), DrawInEffect(),
               Type<DeliverSpawnEffectToLocation>("DeliverSpawnEffectToLocation")}),
         {Type<Spawner_LazyMode>("Spawner_LazyMode"), Type<ZombieSpawner_HC>("ZombieSpawner_HC"),
          Type<ZoneManager_LazyMode>("ZoneManager_LazyMode"), Type<EndGame_LazyMode>("EndGame_LazyMode"),
          Type<LevelGenerator_LazyMode>("LevelGenerator_LazyMode"), Type<LevelGenerator_HC_Mode>("LevelGenerator_HC_Mode")}},
        {"HardCore", SceneNames::kHardCore, "HardCore",
         With({Type<LevelGenerator_HC_Mode>("LevelGenerator_HC_Mode"), Type<ZombieSpawner_HC>("ZombieSpawner_HC"), Type<DisplayScore_SinglePlayer>("DisplayScore_SinglePlayer")}),
         {Type<ZombieSpawner_SP>("ZombieSpawner_SP"), Type<Spawner_LazyMode>("Spawner_LazyMode"),
          Type<DropGrid>("DropGrid"), Type<Zome_Manager>("Zome_Manager"), Type<ZoneManager_LazyMode>("ZoneManager_LazyMode"),
          Type<EndGame_LazyMode>("EndGame_LazyMode"), Type<OnDisableStartTheRound>("OnDisableStartTheRound"),
          Type<DeliverSpawnEffectToLocation>("DeliverSpawnEffectToLocation"),
          Type<Level_Generator_SinglePlayer>("Level_Generator_SinglePlayer"), Type<PlantDynamiteToPortal>("PlantDynamiteToPortal")}},
    };
}

// GoogleTest finds this by the parameter's type and prints the case's name; without it a failure
// would show the struct's raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.name; }

class FightScenes : public FightSceneFixture, public ::testing::WithParamInterface<SceneCase> {
protected:
    // One side is made a std::string so that the characters are compared; two const char pointers
    // would compare addresses.
    static bool HardCore() { return GetParam().scene == std::string(SceneNames::kHardCore); }
    // HardCore opens at tier 11, with the 11 portal cores that took; its field grows a row a core.
    void OpenAsAPlayerWould() {
        if (!HardCore()) return;
        Player_Data::Tier(11);
        Player_Data::_powerCoresDefault = 11;
    }
    // Progress is set first, so tier and cores are in place before the menu and then the fight
    // load. The waits let the menu run before its button is looked up, and the fight load after
    // the click. A failed ASSERT in here does not stop the caller, which therefore checks Active()
    // itself.
    void FromTheMenu() {
        OpenAsAPlayerWould();
        ASSERT_TRUE(runtime->LoadSceneNow(SceneNames::kMenu));
        Scene_Manager::activeSceneName = SceneNames::kMenu;
        PlayFor(0.2f);
        Click(engine::GameObject::Find(GetParam().menuButton));
        PlayFor(0.5f);
    }
    // Invokes the button's handler directly, without a pointer or a hit test, so the check that
    // the button is active in the hierarchy is what ensures the player could see it. A null button
    // fails and returns before it is used.
    static void Click(engine::GameObject* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->activeInHierarchy()) << button->name();
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // The end panel's visible part, which its fight's end shows.
    static engine::GameObject* EndPanel() {
        // Lazy Mode has its own panel; the missions and HardCore share the other. The object can
        // exist while still hidden, so a caller has to check that it is active, and null means
        // that neither panel is there.
        if (DisplayScore_LazyMode* lazy = DisplayScore_LazyMode::Instance.get()) return lazy->score.get();
        if (DisplayScore_SinglePlayer* panel = DisplayScore_SinglePlayer::Instance.get()) return panel->score.get();
        return nullptr;
    }
    // The first spawner found decides, which works because a mode holds just one of the three
    // kinds, as the present and absent lists check. Without a spawner the count is 0.
    int Spawned() const {
        if (auto* lazy = engine::FindObjectOfType<Spawner_LazyMode>()) return lazy->totalZombieCounter;
        if (auto* missions = engine::FindObjectOfType<ZombieSpawner_SP>()) return missions->totalZombieCounter;
        if (ZombieSpawner_HC* hardCore = ZombieSpawner_HC::Instance.get()) return hardCore->totalZombieCounter;
        return 0;
    }
    // The nearest standing zombie's distance from the player, on the ground.
    static float NearestZombie() {
        // The largest float means that no zombie was found; callers compare against it before they
        // trust the distance.
        float nearest = std::numeric_limits<float>::max();
        const engine::Vector3 player = PlayerAt();
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag)) {
            const engine::Vector2 at = root->GetComponent<Zombie_Manager_Script>()->GetX_Z_Coordinates();
            // The y of these coordinates is the world's z. Height is left out, so a zombie at (3,
            // 4) is 5 away from a player at x 0, z 0 however high the player stands, which matters
            // on HardCore's platform.
            const engine::Vector2 off{at.x - player.x, at.y - player.z};
            if (off.magnitude() < nearest) nearest = off.magnitude();
        }
        return nearest;
    }
};

TEST_P(FightScenes, HoldsWhatItsModeLooksUpAndNothingOfTheOthers) {
    LoadFight(GetParam().scene);
    // A moment of play lets the components start before they are looked up.
    PlayFor(0.1f);
    // EXPECT rather than ASSERT, so that one run names all the missing and stray parts.
    for (const Lookup& lookup : GetParam().present) EXPECT_TRUE(lookup.found()) << "missing " << lookup.what;
    for (const Lookup& lookup : GetParam().absent) EXPECT_FALSE(lookup.found()) << "stray " << lookup.what;
    EXPECT_TRUE(engine::RenderSettings::fog());
}

TEST_P(FightScenes, StartsFreshAfterAFightThatEndedAndHoldsTheLoadoutsWeapon) {
    // What a won mission and a nuke leave behind.
    Utility_MasterClass::gameOver = true;
    Utility_MasterClass::spawnEnemies = false;
    Utility_MasterClass::nukeActivated = true;
    ScoringManager::endgame = true;
    // The statics outlive a scene, so the load itself has to put them back; they were set to the
    // wrong values above so that a start that leaves them alone is caught.
    LoadFight(GetParam().scene);
    PlayFor(0.1f);
    EXPECT_FALSE(Utility_MasterClass::gameOver);
    EXPECT_TRUE(Utility_MasterClass::spawnEnemies);
    EXPECT_FALSE(Utility_MasterClass::nukeActivated);
    EXPECT_FALSE(ScoringManager::endgame);
    ASSERT_NE(WeaponChange_Script::Instance.get(), nullptr);
    WeaponStatus* held = WeaponChange_Script::Instance->GetActiveWeapon();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->weaponID, kM4);
}

TEST_P(FightScenes, ZombiesSpawnWalkAtThePlayerAndReachIt) {
    OpenAsAPlayerWould();
    LoadFight(GetParam().scene);
    const int hitPoints = Player_Data::_hitPoints;
    float nearest = std::numeric_limits<float>::max();
    float firstSeen = -1.0f;
    // Steps a second at a time for at most two minutes and stops at the first lost hit point or
    // the end of the fight. The last condition counts for HardCore alone, which also stops once a
    // zombie is within 6 units; in the other modes it is true throughout.
    for (int second = 0; second < 120 && Player_Data::_hitPoints == hitPoints && !ScoringManager::endgame &&
                         (!HardCore() || nearest >= 6.0f);
         ++second) {
        PlayFor(1.0f);
        const float now = NearestZombie();
        // Set once, at the first second in which a zombie stands; -1 means none has been seen yet.
        if (firstSeen < 0.0f && now < std::numeric_limits<float>::max()) firstSeen = now;
        if (now < nearest) nearest = now;
    }
    EXPECT_GT(Spawned(), 0);
    ASSERT_GT(firstSeen, 0.0f);
    // The zombies must close in by more than 10 units: first seen at 40, one has to come nearer
    // than 30. A spawner that merely places them close would not pass.
    EXPECT_LT(nearest, firstSeen - 10.0f) << "first seen " << firstSeen;
    // A bite, or in Lazy Mode the end line: the fight comes to the player. HardCore's player stands
    // on a platform above the field, and its zombies gather under it.
    if (HardCore()) EXPECT_LT(nearest, 6.0f);
    else EXPECT_TRUE(Player_Data::_hitPoints < hitPoints || ScoringManager::endgame) << "nearest " << nearest;
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_P(FightScenes, TheMenusModeButtonLoadsItArmedAndThePauseGoesBack) {
    FromTheMenu();
    ASSERT_EQ(Active(), GetParam().scene);
    ASSERT_NE(WeaponChange_Script::Instance.get(), nullptr);
    ASSERT_NE(WeaponChange_Script::Instance->GetActiveWeapon(), nullptr);
    EXPECT_EQ(WeaponChange_Script::Instance->GetActiveWeapon()->weaponID, kM4);
    PlayFor(3.0f);
    Click(engine::GameObject::Find("Pause Button"));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    PlayFor(0.1f);
    Click(engine::GameObject::Find("Go To Menu"));
    PlayFor(0.5f);
    EXPECT_EQ(Active(), SceneNames::kMenu);
    // The time scale belongs to the engine and not to the scene, so a fight left while paused
    // would carry its 0 into the menu if nothing put it back.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_P(FightScenes, AFightPlayedToItsEndShowsThePanelWhoseButtonGoesBackToTheMenu) {
    FromTheMenu();
    ASSERT_EQ(Active(), GetParam().scene);
    // Nobody fires: the zombies come through, and the fight ends as its mode ends it. On HardCore's
    // platform the bites do not reach; a shooter's shot or a bomber's blast ends it there, here a blow.
    for (int second = 0; second < 240 && (EndPanel() == nullptr || !EndPanel()->activeSelf()); ++second) {
        PlayFor(1.0f);
        // The second is played before this check, so the blow falls after 21 seconds. It is far
        // more than enough to end the fight, and the loop then goes on until the panel shows.
        if (HardCore() && second == 20) ThePlayerGameObject::Instance->TakeDamage(1000);
    }
    // Fetched again, as the panel may have appeared during the loop. The check below is stricter
    // than the loop's: the panel's parents must be active too.
    engine::GameObject* panel = EndPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->activeInHierarchy());
    // Searched under the panel, so a button of the same name elsewhere is not taken for it.
    engine::Transform* toMenu = panel->transform().Find("Score Menu");
    ASSERT_NE(toMenu, nullptr);
    Click(&toMenu->gameObject());
    PlayFor(0.5f);
    EXPECT_EQ(Active(), SceneNames::kMenu);
}

INSTANTIATE_TEST_SUITE_P(ThreeModes, FightScenes, ::testing::ValuesIn(Scenes()), CaseName());

// A player who turns to the nearest standing zombie's head and holds the fire button, pressing
// it afresh and reloading as a person would.
class AimedFight : public FightSceneFixture, public ::testing::WithParamInterface<SceneCase> {
protected:
    // Measures from the eye to the head in all three dimensions, unlike NearestZombie, because the
    // result is something to aim at. Returns null when no zombie stands.
    static Zombie_Manager_Script* NearestStanding(engine::Vector3 from) {
        Zombie_Manager_Script* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag)) {
            auto* manager = root->GetComponent<Zombie_Manager_Script>();
            // Fallen zombies still carry the root tag, and one without a head gives nothing to aim
            // at; both are passed over.
            if (manager == nullptr || manager->alreadyDown || !manager->zombieHead) continue;
            const float distance = (manager->zombieHead->transform().position() - from).magnitude();
            if (distance < best) {
                best = distance;
                nearest = manager;
            }
        }
        return nearest;
    }
    // Leaves the view as it is when the rig, its camera parts or a target is missing, so it can be
    // called on each tick, even before the first zombie comes.
    static void TurnToNearest() {
        engine::GameObject* rig = engine::GameObject::Find(PlayerRigPrefab::kName);
        if (rig == nullptr) return;
        const PlayerRigPrefab::Parts parts = PlayerRigPrefab::PartsOf(*rig);
        if (!parts.viewCamera || !parts.cameraHolder) return;
        const engine::Vector3 eye = parts.viewCamera->transform().position();
        Zombie_Manager_Script* target = NearestStanding(eye);
        if (target == nullptr) return;
        const engine::Vector3 to = target->zombieHead->transform().position() - eye;
        // Yaw is 0 along +z and grows towards +x: a head at (3, 0, 3) from the eye gives 45
        // degrees.
        const float yaw = std::atan2(to.x, to.z) * 57.29578f;
        // Negated because a positive pitch looks down: a head 3 up and 4 ahead gives about -36.9
        // degrees, which raises the view.
        const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * 57.29578f;
        // The holder turns about the upright axis only; the tilt goes to the camera alone.
        parts.cameraHolder->transform().rotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        parts.viewCamera->transform().rotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
    }
};

TEST_P(AimedFight, APlayerWhoTurnsToTheZombiesAndFiresKillsThem) {
    LoadFight(GetParam().scene);
    const int shards = Player_Data::Shards();
    // 900 ticks of 0.1 s are 90 seconds of play at most; three kills or the player's death end it
    // sooner.
    for (int tick = 0; tick < 900 && Player_Data::_inLevelKills < 3 && Player_Data::_hitPoints > 0; ++tick) {
        TurnToNearest();
        // Released on ticks 0, 10, 20 and so on, and held for the nine between, which gives a
        // fresh press each second.
        ShootButtonManager::pressedDown = tick % 10 != 0;
        PlayFor(0.1f);
        WeaponStatus* held = WeaponChange_Script::Instance->GetActiveWeapon();
        // Asked again on each tick for as long as the clip is empty.
        if (held != nullptr && held->bulletsInClip == 0) held->reloadPlayerButton = true;
    }
    // The button's state is static, so a fire button left down would stay down after this test.
    ShootButtonManager::pressedDown = false;
    // Alone the player falls soon (the mission base is weak at tier 0, HardCore's zombies run); some
    // zombies fall first, and are paid for.
    EXPECT_GE(Player_Data::_inLevelKills, 1);
    EXPECT_GT(Player_Data::Shards(), shards);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// The two fights on the ground; HardCore's player shoots down from a railed platform.
std::vector<SceneCase> GroundFights() {
    std::vector<SceneCase> ground = Scenes();
    // Takes off HardCore, the last entry of Scenes().
    ground.pop_back();
    return ground;
}

INSTANTIATE_TEST_SUITE_P(GroundModes, AimedFight, ::testing::ValuesIn(GroundFights()), CaseName());

// The Lazy zone keeps its place in scoped play; it must read the weapon this fight holds, not the
// one the last fight left, so the holder starts before it.
struct HeldCase {
    const char* name;
    // The weapon put in the primary slot. LazyFightLeftAlone reads this value alone; the two flags
    // below are for LazyZoneStart.
    int weaponId;
    bool leftScoped;  // what the last fight left
    // Whether the zone should be brought up to the field at the start, as it is with an unscoped
    // weapon.
    bool zoneMoves;
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class LazyZoneStart : public FightSceneFixture, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(LazyZoneStart, ReadsTheWeaponThisFightHolds) {
    Player_Data::_equipPrimaryWeaponDefault = GetParam().weaponId;
    // Set to the opposite of what the held weapon will make it. A zone that starts before the
    // weapon holder would read this stale value, take the wrong branch and end up at the other
    // case's place.
    Utility_MasterClass::scopedWeapon = GetParam().leftScoped;
    LoadFight(SceneNames::kLazyMode);
    PlayFor(0.1f);
    auto* zone = engine::FindObjectOfType<ZoneManager_LazyMode>();
    ASSERT_NE(zone, nullptr);
    const float z = zone->transform().position().z;
    // Unscoped, the zone's start and then the generator's bring it up to the field; scoped, it
    // stays where it was built, short of the field.
    if (GetParam().zoneMoves) EXPECT_FLOAT_EQ(z, LevelGenerator_LazyMode::kZoneZ);
    else EXPECT_LT(z, ZoneManager_LazyMode::kStartZ - 1.0f);
}

// The cases cross over: an unscoped weapon after a scoped fight must move the zone, and a scoped
// one after an unscoped fight must leave it.
INSTANTIATE_TEST_SUITE_P(Loadouts, LazyZoneStart,
                         ::testing::Values(HeldCase{"GlockAfterAScopedFight", 1, true, true},
                                           HeldCase{"SniperAfterAnUnscopedFight", 6, false, false}),
                         CaseName());

// A Lazy fight left to itself, unscoped and scoped: the zombies push the zone back to the field's
// near end and walk on across its band, and the first at the end line ends the fight with the
// panel; the zone never reaches the player, whose fight goes on to the panel.
class LazyFightLeftAlone : public FightSceneFixture, public ::testing::WithParamInterface<HeldCase> {
protected:
    static constexpr double kFrame = 1.0 / 30.0;
    // Plays frame by frame and returns in the frame that raises the end flag, so the caller reads
    // the zone where it stood at the end. False means the time ran out first.
    bool PlayUntilTheEnd(double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Frames(1, kFrame);
            if (ScoringManager::endgame) return true;
        }
        return false;
    }
};

TEST_P(LazyFightLeftAlone, EndsAtTheLineWithThePanelWhileTheZoneStopsShortOfThePlayer) {
    Player_Data::_equipPrimaryWeaponDefault = GetParam().weaponId;
    LoadFight(SceneNames::kLazyMode);
    PlayFor(0.1f);
    auto* zone = engine::FindObjectOfType<ZoneManager_LazyMode>();
    ASSERT_NE(zone, nullptr);
    // Read after the start has placed the zone, so that what is measured later is the zombies'
    // push and not that first move.
    const float startZ = zone->transform().position().z;

    ASSERT_TRUE(PlayUntilTheEnd(120.0)) << "no zombie reached the end line";
    EXPECT_EQ(Active(), SceneNames::kLazyMode) << "the zone sent the player to the menu first";
    const float endZ = zone->transform().position().z;
    EXPECT_LT(endZ, startZ - 1.0f) << "the zombies never pushed the zone back";
    // Half a unit of room past z 0, so that a last step over the near end does not fail the test
    // while a zone that keeps running does.
    EXPECT_GT(endZ, -0.5f) << "the zone runs on past the field's near end";

    DisplayScore_LazyMode* panel = DisplayScore_LazyMode::Instance.get();
    ASSERT_NE(panel, nullptr);
    // Gives the panel time to come up. The scene is then checked a second time, because the zone
    // could still send the player to the menu during the wait.
    PlayFor(8.0f);
    EXPECT_EQ(Active(), SceneNames::kLazyMode);
    ASSERT_TRUE(panel->score);
    EXPECT_TRUE(panel->score->activeInHierarchy());
    ASSERT_TRUE(panel->title);
    EXPECT_EQ(panel->title->text(), DisplayScore_LazyMode::kTitle);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// An unscoped and a scoped loadout, as the zone starts from a different place with each and must
// stop short of the player from both.
INSTANTIATE_TEST_SUITE_P(Loadouts, LazyFightLeftAlone,
                         ::testing::Values(HeldCase{"Glock", 1, false, true}, HeldCase{"ScopedM4", 4, false, false}),
                         CaseName());

}  // namespace
