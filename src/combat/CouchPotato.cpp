/*
 * Flips the shared couchPotato flag, which CameraVRLook reads to choose between touch and head
 * look, and moves the fire button to match.
 */
#include "combat/CouchPotato.h"

#include "combat/CameraVRLook.h"
#include "data/Player_Data.h"
#include "platform/core/GameObject.h"

const engine::MethodTable& CouchPotato::methods() const {
    static const auto table = engine::MethodTable::Of<CouchPotato>({{"BeCouchPotato", &CouchPotato::BeCouchPotato}});
    return table;
}

void CouchPotato::Start() {
    if (shootImage) tempNormalPosition = shootImage->transform().position();
}

void CouchPotato::BeCouchPotato() {
    Player_Data::couchPotato = !Player_Data::couchPotato;
    // Recentring does nothing while the flag is set, so the flip has to come first.
    if (!Player_Data::couchPotato) CameraVRLook::RecentreAvatarRig();
    engine::Image* image = shootImage.get();
    engine::RectTransform* anchor = Player_Data::couchPotato ? potatoPosition.get() : normalPosition.get();
    if (image == nullptr || anchor == nullptr) return;
    const engine::Vector3 at = anchor->transform().position();
    // An anchor at x = 100 puts the button at 100 on the couch and at 80 off it.
    const float x = Player_Data::couchPotato ? at.x : at.x - kNormalShift;
    image->transform().position(engine::Vector3(x, at.y + yOffset, 0.0f));
}
