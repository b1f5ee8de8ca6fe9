/*
 * Pushes the blob toward the player each frame, after looking the player up in Awake or, failing
 * that, in Update.
 */
#include "world/MoveBlobber.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void MoveBlobber::Awake() {
    if (ThePlayerGameObject::Instance) player = &ThePlayerGameObject::Instance->gameObject();
}

void MoveBlobber::Update() {
    // A blob made before the avatar finds it once the avatar is there.
    if (!player && ThePlayerGameObject::Instance) player = &ThePlayerGameObject::Instance->gameObject();
    if (!blobStomach || !player) return;
    const engine::Vector3 toPlayer = player->transform().position() - blobStomach->position();
    // The direction has length 1, so distance does not change the push.
    blobStomach->AddForce(toPlayer.normalized() * forceAmmount * engine::Time::deltaTime());
    // Shortens the velocity without turning it: (6, 0, 8) becomes (4.8, 0, 6.4).
    blobStomach->velocity(engine::Vector3::ClampMagnitude(blobStomach->velocity(), kMaxSpeed));
}
