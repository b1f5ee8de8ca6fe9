/*
 * Common ground for the spawner tests: it registers three zombie templates by name, loads a fight
 * scene around a builder given by the test, and offers helpers to count and remove zombies and to
 * let game time pass. A test fills a spawner through Templates and Points inside its builder, runs
 * frames, then reads the zombies back by tag. Time moves in steps of 0.05 s, so Seconds(5.1f) runs
 * 102 frames.
 */
#pragma once

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "combat/AvatarScene.h"
#include "data/TipsOnDemandText.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "world/Walking_13.h"
#include "world/ZombieSpawner.h"
#include "world/Zombie_Manager_Script.h"

// A fight with the avatar at the origin and the tip line; the spawners spawn light stand-in
// zombies (a manager, a walker, a head, a vest and a helmet) that stay where they rise.
class SpawnerScene : public WorldFixture {
protected:
    static constexpr const char* kWalker = "SpawnTestWalker";
    static constexpr const char* kBaller = "SpawnTestBaller";
    static constexpr const char* kSpeeder = "SpawnTestSpeeder";

    void SetUp() override {
        WorldFixture::SetUp();
        engine::Prefab::Register(kWalker, [] { return StandIn(ZombieType::Walker); });
        engine::Prefab::Register(kBaller, [] { return StandIn(ZombieType::Baller); });
        engine::Prefab::Register(kSpeeder, [] { return StandIn(ZombieType::Speeder); });
    }

    void Fight(const std::string& sceneName, std::function<void()> build) {
        // These are statics that outlive a test, so they are set again before the scene loads; a
        // flag left over from an earlier fight would otherwise stop the spawning.
        Scene_Manager::activeSceneName = sceneName;
        Utility_MasterClass::spawnEnemies = true;
        Utility_MasterClass::gameOver = false;
        Load(sceneName, [this, build] {
            avatar.Build();
            // The line exists before build() runs, so a component added there can already look it
            // up by its tag.
            engine::GameObject* line = engine::GameObject::Create("TipsOnDemand");
            line->tag(TipsOnDemandText::kTag);
            tip = line->AddComponent<engine::Text>();
            build();
        });
    }
    static void Templates(ZombieSpawner& spawner) {
        spawner.enemyList = {engine::Prefab(kWalker)};
        // The index in this list is the slot number of the spawn rules: 0 is a Baller and 1 a
        // Speeder. Slot 2 is a Walker, so ZombiesOf counts it together with the ordinary zombies.
        spawner.specialEnemyList = {engine::Prefab(kBaller), engine::Prefab(kSpeeder), engine::Prefab(kWalker)};
    }
    // Spawn point objects along x at that z.
    static std::vector<engine::Handle<engine::GameObject>> Points(int count, float z = 20.0f) {
        std::vector<engine::Handle<engine::GameObject>> points;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Point");
            // The x equals the index in the list, so a zombie's x tells which point it rose at.
            point->transform().position({static_cast<float>(i), 3.0f, z});
            points.emplace_back(point);
        }
        return points;
    }
    static std::vector<Zombie_Manager_Script*> Zombies() {
        std::vector<Zombie_Manager_Script*> all;
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag))
            all.push_back(root->GetComponent<Zombie_Manager_Script>());
        return all;
    }
    static int ZombiesOf(ZombieType kind) {
        int count = 0;
        for (Zombie_Manager_Script* zombie : Zombies()) count += zombie->zt == kind ? 1 : 0;
        return count;
    }
    // Tests run at least a frame after this before they rely on the field being empty.
    static void RemoveAllZombies() {
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag))
            engine::Object::Destroy(root);
    }
    // Frames of a twentieth of a second until game time has run that long.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05); }

    AvatarScene avatar;
    engine::Handle<engine::Text> tip;

private:
    static engine::GameObject* StandIn(ZombieType kind) {
        engine::GameObject* root = engine::GameObject::Create("Zombie");
        root->tag(Zombie_Manager_Script::kRootTag);
        auto* manager = root->AddComponent<Zombie_Manager_Script>();
        manager->zt = kind;
        root->AddComponent<Walking_13>();
        engine::GameObject* head = engine::GameObject::Create("Head");
        head->tag(Zombie_Manager_Script::kHeadTag);
        head->transform().SetParent(&root->transform(), false);
        // Both pieces start switched off, so an active one shows that the spawner put it on.
        for (const char* name : {"Vest", "Helmet"}) {
            engine::GameObject* gear = engine::GameObject::Create(name);
            gear->transform().SetParent(&root->transform(), false);
            gear->SetActive(false);
            (std::string(name) == "Vest" ? manager->vest : manager->helmet) = gear;
        }
        return root;
    }
};
