#pragma once

namespace engine {
class GameObject;
}

// A Shard lying in the field: a small cyan crystal the player picks up by walking into it.
class ShardPrefab {
public:
    static constexpr const char* kName = "Shard";
    static void Register();
    static engine::GameObject* Build();
};
