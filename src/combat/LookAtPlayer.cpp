/*
 * Keeps the object turned to the avatar and, when shot, swaps its mesh for the explosion and asks
 * addAmmo for the supplies.
 */
#include "combat/LookAtPlayer.h"

#include "combat/AddAmmoHealth.h"
#include "combat/ThePlayerGameObject.h"
#include "platform/render/MeshRenderer.h"

void LookAtPlayer::Update() {
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) transform().LookAt(avatar->GetPosition());
}

void LookAtPlayer::GetBullets() {
    givenAmmo = true;
    if (exlosion) exlosion->SetActive(true);
    // Only the mesh goes; the object itself stays active.
    if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->enabled(false);
    if (addAmmo) addAmmo->GetAmmo();
}
