/*
 * Gathers the owned reticles at Start and then shows one at a time. The shown sprite also decides
 * the zoom, because Show passes its name on to ScopeZoom. Start looks up the camera and the sprite
 * renderer before the first Show, which works on both.
 */
#include "combat/CrossHairSelector_OnWeapon.h"

#include "combat/Reticles_MasterList.h"
#include "combat/ScopeZoom.h"
#include "data/Player_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

const engine::MethodTable& CrossHairSelector_OnWeapon::methods() const {
    static const auto table = engine::MethodTable::Of<CrossHairSelector_OnWeapon>(
        {{"ScrollThroughReticles", &CrossHairSelector_OnWeapon::ScrollThroughReticles}});
    return table;
}

void CrossHairSelector_OnWeapon::Start() {
    scopeCamera = GetComponentInChildren<engine::Camera>();
    reticleImageHOlderinScope = GetComponentInChildren<engine::SpriteRenderer>();
    LoadOwnedReticles();
    iterator = 0;
    Show();
}

void CrossHairSelector_OnWeapon::LoadOwnedReticles() {
    Reticles_MasterList* list = Reticles_MasterList::Find();
    if (list == nullptr) {
        engine::Log::Warning("No crosshair list (\"ReticleMasterList\") in this scene; the scope keeps its reticle");
        return;
    }
    // An owned id is a position in this list, so reordering the list changes which reticle a saved
    // id shows.
    reticleMasterList = list->_crosshairList;
    ownedReticles.clear();
    // An id the list does not hold (a saved game from a larger shop, or a damaged one) is skipped.
    for (int id : Player_Data::BoughtCrosshairs())
        if (id >= 0 && id < static_cast<int>(reticleMasterList.size()) && reticleMasterList[id])
            ownedReticles.push_back(reticleMasterList[id]);
}

void CrossHairSelector_OnWeapon::ScrollThroughReticles() {
    if (ownedReticles.empty()) return;
    // With three owned the index runs 0, 1, 2, 0. The empty check above also keeps the modulo from
    // dividing by zero.
    iterator = (iterator + 1) % static_cast<int>(ownedReticles.size());
    Show();
}

// With nothing owned the scope keeps the reticle and zoom the scene gave it.
void CrossHairSelector_OnWeapon::Show() {
    if (ownedReticles.empty()) return;
    // The index is a public field, so a value out of range falls back to the first reticle before
    // it is used as a subscript.
    if (iterator < 0 || iterator >= static_cast<int>(ownedReticles.size())) iterator = 0;
    const engine::SpritePtr& shown = ownedReticles[static_cast<std::size_t>(iterator)];
    if (reticleImageHOlderinScope) reticleImageHOlderinScope->sprite(shown);
    ScopeFOV(shown->name());
}

void CrossHairSelector_OnWeapon::ScopeFOV(const std::string& firstLeter) {
    ScopeZoom::Apply(scopeCamera.get(), firstLeter, ScopeZoom::kSelector);
}
