#pragma once

namespace engine {
class GameObject;
}

// The level generator of each fight scene, built in the current scene with its centre of the
// world, background, every template and the worlds' materials. Each returns the generator's
// object; the generator lays the field out when the scene starts. Starts run in creation order,
// so create the zone and the weapon holder before calling these: the generator then has the last
// word on where the zone stands and reads the held weapon's scope.
class LevelGeneratorPrefabs {
public:
    static constexpr int kMinPropPercentage = 8;
    static constexpr int kMaxPropPercentage = 16;

    static void Register();
    static engine::GameObject* AddSinglePlayer();  // `_Scene04`
    static engine::GameObject* AddHardCore();      // `_Scene05`, platform included
    static engine::GameObject* AddLazyMode(engine::GameObject* player, engine::GameObject* zone);  // `_Scene03`
};
