#include "world/Zombie_Manager_Script.h"

engine::Vector2 Zombie_Manager_Script::GetX_Z_Coordinates() const {
    const engine::Vector3 at = zombieHips ? zombieHips->position() : transform().position();
    return {at.x, at.z};
}

void Zombie_Manager_Script::ReduceHealth(int damage) {
    if (zombieHealth - damage > 0) zombieHealth -= damage;
    else alreadyDown = true;
}

void Zombie_Manager_Script::ZombiHeadShot() { alreadyDown = true; }
