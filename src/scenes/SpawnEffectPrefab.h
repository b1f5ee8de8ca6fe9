#pragma once

namespace engine {
class GameObject;
}

// A spawn effect: a low green disc glowing where a zombie rises, kept switched off until the
// effect ring plays it.
class SpawnEffectPrefab {
public:
    static constexpr const char* kName = "SpawnEffect";

    static void Register();
    static engine::GameObject* Build();
};
