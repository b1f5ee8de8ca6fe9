#pragma once

namespace engine {
class GameObject;
}

// The fight's kill count and head-shot streak row, under the weapon icons: one mark per head
// shot in a row, cleared by a body hit or a miss. Its statistics component runs the
// start-of-fight reset when it starts, so every fight scene carries one, made before its zombies.
class StreakHud {
public:
    static constexpr const char* kPrefabName = "StreakHud";
    // Marks in the row; a longer streak shows them all.
    static constexpr int kMarks = 10;

    static engine::GameObject* Build();
    static void Register();
};
