#include "world/Zombie_Manager_Script.h"

engine::Vector2 Zombie_Manager_Script::GetX_Z_Coordinates() const {
    const engine::Vector3 at = zombieHips ? zombieHips->position() : transform().position();
    return {at.x, at.z};
}
