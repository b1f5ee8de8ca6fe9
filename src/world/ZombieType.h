#pragma once

// The kinds of zombie; the numbers are the ones set on the zombie templates.
enum class ZombieType : int {
    Walker = 0,
    Baller = 1,
    Shooter = 2,
    Bomber = 3,
    Flier = 4,
    MenuZombie = 5,
    Speeder = 6,
};
