/*
 * Moves the avatar to the spawn point when SetThePlayer is called, or reports that either one is
 * absent.
 */
#include "world/PlayerStartSpawner.h"

#include "combat/ThePlayerGameObject.h"

void PlayerStartSpawner::SetThePlayer() {
    if (!playerSpawner || !ThePlayerGameObject::Instance) {
        missing_.Say("PlayerStartSpawner: no spawner point or no player to place");
        return;
    }
    ThePlayerGameObject::Instance->SetPOsition(playerSpawner->transform().position());
}
