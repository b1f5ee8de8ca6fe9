#pragma once

#include <string>

#include "HolderScene.h"
#include "combat/Meele_manager.h"
#include "combat/ThrowGranade.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/PointerEventData.h"
#include "scenes/SkillPrefabs.h"
#include "world/ZombieScene.h"

// A fight for the skill tests: a floor, the avatar at the origin with its placer and bazooka
// points and the throw point, the reward pop-up, and the skill templates; a test adds its
// zombies and skill objects in its own builder.
class SkillScene : public ZombieScene {
protected:
    static constexpr engine::Vector3 kPlacerAhead{0.0f, 0.0f, 3.0f};
    static constexpr engine::Vector3 kShoulder{0.35f, 1.45f, 0.4f};

    void SetUp() override {
        ZombieScene::SetUp();
        Meele_manager::ResetStaticState();
        SkillPrefabs::Register();
    }
    void TearDown() override {
        ZombieScene::TearDown();
        Meele_manager::ResetStaticState();
    }

    // The fight under the missions' scene name, with the test's own objects.
    void SkillFight(std::function<void()> build, const std::string& sceneName = "_Scene04") {
        Fight(sceneName, [this, build] {
            Floor();
            engine::Transform& body = avatar.avatar->transform();
            avatar.avatar->placerPOsition = Point("placerPOsition", body, kPlacerAhead);
            avatar.avatar->bazookASpawner = Point("bazookASpawner", body, kShoulder);
            avatar.avatar->plyrRigid = avatar.body;
            Point("GrenadeSpawn", body, {0.0f, 1.5f, 0.5f})->tag(ThrowGranade::kSpawnTag);
            build();
        });
    }
    static void Floor() {
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->tag("Floor");
        floor->AddComponent<engine::BoxCollider>()->size({200.0f, 1.0f, 200.0f});
        floor->transform().position({0.0f, -0.5f, 0.0f});
    }
    static engine::GameObject* Point(const char* name, engine::Transform& parent, engine::Vector3 at) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform().SetParent(&parent, false);
        point->transform().localPosition(at);
        return point;
    }
    static void Press(engine::Behaviour& target) { target.OnPointerDown(engine::PointerEventData{}); }
    static void Release(engine::Behaviour& target) { target.OnPointerUp(engine::PointerEventData{}); }
    // Live objects of the scene with that name.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& object : runtime->scene().objects())
            if (object->alive() && !object->destroyRequested() && object->name() == name) ++count;
        return count;
    }
    engine::GameObject* Named(const std::string& name) const {
        for (const auto& object : runtime->scene().objects())
            if (object->alive() && !object->destroyRequested() && object->name() == name) return object.get();
        return nullptr;
    }
    // Seconds of game time at the fixed frame rate.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};
