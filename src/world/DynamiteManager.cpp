/*
 * Finds the player when the scene starts and, when called by name, moves the dynamite into the
 * player's hands. Start must have found an avatar, or the scene have set player, or the pickup
 * only logs a warning and changes nothing.
 */
#include "world/DynamiteManager.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "world/GetDynamitePlayer.h"

const engine::MethodTable& DynamiteManager::methods() const {
    static const auto table = engine::MethodTable::Of<DynamiteManager>({
        {"ParentDynamiteToPlayer", &DynamiteManager::ParentDynamiteToPlayer},
    });
    return table;
}

void DynamiteManager::Start() {
    if (ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get()) player = &avatar->gameObject();
    portal_cube = engine::GameObject::FindWithTag(kPortalCubeTag);
}

// Into the holder's hands, turned as the holder is; it no longer stops the gaze or the bullets.
void DynamiteManager::ParentDynamiteToPlayer() {
    GetDynamitePlayer* hands = player ? player->GetComponentInParent<GetDynamitePlayer>() : nullptr;
    engine::Transform* holder = hands ? hands->ChildDynamiteToPlayer() : nullptr;
    if (holder == nullptr) {
        engine::Log::Warning("The player has no dynamite holder; the dynamite stays where it lies");
        return;
    }
    transform().SetParent(holder, true);
    // Local values are measured from the parent, so they are zeroed after SetParent; done before,
    // the dynamite would keep its offset from the holder.
    transform().localPosition({0.0f, 0.0f, 0.0f});
    transform().localRotation(engine::Quaternion::identity());
    if (auto* box = GetComponent<engine::BoxCollider>()) box->enabled(false);
}
