#pragma once

// Registers every scene and prefab of the game with the engine.
class GameScenes {
public:
    static void RegisterAll();
    static const char* FirstSceneName();
};
