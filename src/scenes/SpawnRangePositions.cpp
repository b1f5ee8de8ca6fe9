/*
 * Hands the stored positions, in order, to the HardCore spawner's static list.
 */
#include "scenes/SpawnRangePositions.h"

#include "world/ZombieSpawner_HC.h"

void SpawnRangePositions::Start() {
    for (const engine::Vector3& position : positions) ZombieSpawner_HC::AddSpawnLocationToList(position);
}
