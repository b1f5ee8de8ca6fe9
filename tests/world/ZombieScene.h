#pragma once

#include <string>

#include "WorldFixture.h"
#include "combat/AvatarScene.h"
#include "platform/ui/Text.h"
#include "scenes/ZombiePrefab.h"
#include "world/RewardSystem.h"
#include "world/Zombie_Manager_Script.h"

// A fight with the avatar at the origin, the reward pop-up and the long-shot line; zombies are
// the real ragdoll prefabs, placed by the test's builder.
class ZombieScene : public WorldFixture {
protected:
    void Fight(const std::string& sceneName, std::function<void()> zombies) {
        Scene_Manager::activeSceneName = sceneName;
        Load(sceneName, [this, zombies] {
            avatar.Build();
            engine::GameObject* popUp = engine::GameObject::Create("Reward");
            popUp->tag(RewardSystem::kTag);
            auto* reward = popUp->AddComponent<RewardSystem>();
            reward->amountOfReward = popUp->AddComponent<engine::Text>();
            rewardText = reward->amountOfReward;
            engine::GameObject* line = engine::GameObject::Create("LongShot");
            line->tag(Zombie_Manager_Script::kLongShotTag);
            longShotText = line->AddComponent<engine::Text>();
            zombies();
        });
    }
    // A zombie of that kind whose hips hang at that point.
    static Zombie_Manager_Script* Zombie(engine::Vector3 hips, ZombieType kind = ZombieType::Walker) {
        engine::GameObject* root = ZombiePrefab::Build(kind);
        root->transform().position(hips - engine::Vector3{0.0f, ZombiePrefab::HipsHeight(kind), 0.0f});
        return root->GetComponent<Zombie_Manager_Script>();
    }
    // One zombie three units ahead.
    void OneZombie(const std::string& sceneName) {
        Fight(sceneName, [this] { zombie = Zombie({0.0f, 0.0f, 3.0f}); });
    }

    AvatarScene avatar;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> longShotText;
    engine::Handle<Zombie_Manager_Script> zombie;
};
