/*
 * Treats a slider as a trigger with two states, kept in changedReticle between frames. When ready,
 * a full slider changes the reticle and locks; the following frames drain it, and at 0 it unlocks
 * and is ready again.
 */
#include "combat/ReticleChanger_Enabler.h"

#include "combat/CrossHairSelector_OnWeapon.h"
#include "combat/WeaponChange_Script.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

void ReticleChanger_Enabler::Start() {
    activeWeapon = engine::GameObject::FindWithTag(WeaponChange_Script::kTag);
    if (!clip) clip = GetComponent<engine::AudioSource>();
}

void ReticleChanger_Enabler::Update() {
    engine::Slider* slider = reticleChanger.get();
    if (slider == nullptr) {
        if (!warnedNoSlider_) engine::Log::Warning("The reticle changer has no slider");
        warnedNoSlider_ = true;
        return;
    }
    if (!Utility_MasterClass::aimDownTheScope || !Utility_MasterClass::scopedWeapon) {
        // Value and flag stay as they are while hidden, so an interrupted drain goes on at the
        // next aim.
        slider->gameObject().SetActive(false);
        return;
    }
    slider->gameObject().SetActive(true);
    // The value can still be full in the next frame; the flag then sends that frame on to the
    // drain instead of changing the reticle again.
    if (slider->value() >= 1.0f && !changedReticle) {
        changedReticle = true;
        if (clip) clip->Play();
        slider->interactable(false);
        ChangeReticle();
        return;
    }
    // A slider pushed only part of the way drains too. At speed 4 a full one empties in about 0.25
    // seconds.
    slider->value(slider->value() - engine::Time::deltaTime() * speed);
    if (slider->value() <= 0.0f) {
        changedReticle = false;
        slider->interactable(true);
    }
}

// The selector of the weapon held now; none (a scoped weapon without one) changes nothing.
void ReticleChanger_Enabler::ChangeReticle() {
    if (!activeWeapon) activeWeapon = engine::GameObject::FindWithTag(WeaponChange_Script::kTag);
    if (!activeWeapon) return;
    if (auto* selector = activeWeapon->GetComponentInChildren<CrossHairSelector_OnWeapon>())
        selector->ScrollThroughReticles();
}
