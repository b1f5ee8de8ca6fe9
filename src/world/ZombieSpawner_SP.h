#pragma once

// The missions' spawner. (Only the special-zombie count so far; the spawner itself comes with
// the spawners.)
class ZombieSpawner_SP {
public:
    // Ballers and Speeders now active; each keeps its own share up to date.
    static inline int numberOfSPecials = 0;

    static void ResetStaticState() { numberOfSPecials = 0; }
};
