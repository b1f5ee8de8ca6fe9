/*
 * Gives the field tests a fight scene whose generator is fully predictable. SetUp registers
 * featherweight prefabs by name, Field loads a scene, adds the requested generator and lets Fill
 * point it at those prefabs, and the test's own callback then changes what it needs before the
 * generator starts. Random draws go through a replaceable rule, so a layout can be worked out by
 * hand. The remaining helpers read the result back from the live scene, either as positions or as
 * objects.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SpawnerScene.h"
#include "platform/render/Primitive.h"
#include "world/LevelGenerator.h"
#include "world/LevelGeneratorScript.h"
#include "world/LevelGenerator_HC_Mode.h"
#include "world/LevelGenerator_LazyMode.h"
#include "world/Level_Generator_SinglePlayer.h"
#include "world/TileClass.h"

// A fight scene with the avatar, and a generator of light test pieces whose draws a test can
// script: each draw is answered by the test's rule, by default the lowest value of the range.
class FieldScene : public SpawnerScene {
protected:
    static constexpr const char* kTile = "FieldTestTile";
    static constexpr const char* kSide = "FieldTestSide";
    static constexpr const char* kStart = "FieldTestStart";
    static constexpr const char* kAttackProp = "FieldTestAttackProp";
    static constexpr int kObstacles = 4;

    using Draws = std::function<int(int, int)>;

    void SetUp() override {
        SpawnerScene::SetUp();
        // The prefabs have to be registered before a scene is loaded, because the generator's
        // fields refer to them by name alone. The tile is a real primitive since some tests read
        // the material from its renderer.
        engine::Prefab::Register(kTile, [] {
            engine::GameObject* tile = engine::CreatePrimitive(engine::PrimitiveType::Cube, kTile);
            tile->AddComponent<TileClass>();
            return tile;
        });
        for (int i = 0; i < kObstacles; ++i) {
            const std::string name = ObstacleName(i);
            // The name is captured by value: the factory runs long after this loop's string is
            // gone.
            engine::Prefab::Register(name, [name] { return engine::GameObject::Create(name); });
        }
        for (int i = 0; i < 2; ++i) {
            const std::string name = kSide + std::to_string(i);
            engine::Prefab::Register(name, [name] { return engine::GameObject::Create(name); });
        }
        engine::Prefab::Register(kAttackProp, [] { return engine::GameObject::Create(kAttackProp); });
        // The start piece carries a child at a local offset of (1, 1.5, 2). The unequal numbers
        // make a swapped axis or a parent position used in place of the child's show up in a test.
        engine::Prefab::Register(kStart, [] {
            engine::GameObject* start = engine::GameObject::Create(kStart);
            engine::GameObject* point = engine::GameObject::Create("StartPoint");
            point->transform().SetParent(&start->transform(), false);
            point->transform().localPosition({1.0f, 1.5f, 2.0f});
            return start;
        });
        // Five materials, so a world draw from [0, 5) is a valid index into the list.
        for (int i = 0; i < 5; ++i) materials.push_back(engine::Material::Create());
    }

    static std::string ObstacleName(int i) { return "FieldTestObstacle" + std::to_string(i); }
    static std::vector<engine::Prefab> Obstacles(int count = kObstacles) {
        std::vector<engine::Prefab> list;
        for (int i = 0; i < count; ++i) list.emplace_back(ObstacleName(i));
        return list;
    }

    // Every field in the generator set to the test pieces, the percentage drawn from [min, max).
    void Fill(LevelGenerator& g, int minPercent, int maxPercent, const Draws& draws) {
        // The rule replaces the generator's source of random numbers, so it must be set before the
        // generator starts and draws.
        g.range = draws;
        g.centerOfTheWorld = engine::GameObject::Create("CenterOfTheWorld");
        g.backgroundTile = engine::GameObject::Create("Background");
        g.tilePlane = engine::Prefab(kTile);
        g.playerStartLocation = engine::Prefab(kStart);
        // The same pieces go into the four world lists, so the drawn world makes no difference
        // unless a test replaces one of them.
        g.obstacleCubesForest = g.obstacleCubesHouses = g.obstacleCubesRuins = g.obstacleCubesBattlefield =
            Obstacles();
        g.sideTilesEnding = {engine::Prefab(std::string(kSide) + "0"), engine::Prefab(std::string(kSide) + "1")};
        g.tileMaterials = materials;
        g.minPropPercentage = minPercent;
        g.maxPropPercentage = maxPercent;
        g.widthX = 10;
        g.lengthZ = 10;
    }

    // Loads a scene under that name holding a generator of that kind, set up by `set` before it starts.
    template <class Generator>
    Generator* Field(const std::string& sceneName, const std::function<void(Generator&)>& set,
                     bool withHardCoreSpawner = true) {
        Generator* made = nullptr;
        Fight(sceneName, [&] {
            if (withHardCoreSpawner) engine::GameObject::Create("Spawner")->AddComponent<ZombieSpawner_HC>();
            made = engine::GameObject::Create("Generator")->AddComponent<Generator>();
            Fill(*made, 0, 0, Lowest);
            set(*made);
        });
        return made;
    }

    // The upper bound is ignored, so a list index drawn from [0, n) is 0 and the first piece is
    // taken.
    static int Lowest(int low, int) { return low; }

    // The field's tiles on the ground, in the order they were made (those going at the end of
    // the frame included).
    std::vector<engine::Vector3> TilesInCreationOrder() const {
        std::vector<engine::Vector3> tiles;
        for (const auto& object : runtime->scene().objects()) {
            // The exact comparison with zero is deliberate: only tiles lying on the ground count.
            // Tiles already marked for destruction stay in, unlike in Named, because some
            // generators remove theirs at once.
            if (object->name() == kTile && object->transform().position().y == 0.0f)
                tiles.push_back(object->transform().position());
        }
        return tiles;
    }
    std::vector<engine::GameObject*> Named(const std::string& name) const {
        std::vector<engine::GameObject*> found;
        for (const auto& object : runtime->scene().objects())
            if (object->name() == name && !object->destroyRequested()) found.push_back(object.get());
        return found;
    }
    static std::vector<engine::Vector3> Positions(const std::vector<engine::Handle<engine::GameObject>>& objects) {
        std::vector<engine::Vector3> out;
        // A null handle becomes a far-off position instead of being skipped, so indexes still line
        // up with the source list and a lost tile cannot match a real one.
        for (const auto& o : objects) out.push_back(o ? o->transform().position() : engine::Vector3{-1e9f, 0, 0});
        return out;
    }

    std::vector<std::shared_ptr<engine::Material>> materials;
};
