#pragma once

#include <functional>

class Zombie_Manager_Script;

// A blow that reaches every zombie at once (the core's fall, the dynamite's blast): each standing
// zombie is struck once, however many head colliders it has; fallen bodies are left be.
class ZombieSweep {
public:
    // Strikes each standing zombie behind an object tagged "ZombieHead"; returns how many.
    static int StrikeStanding(const std::function<void(Zombie_Manager_Script&)>& strike);
};
