/*
 * Assembles the weapon holder and, on request, the HUD pieces it writes to, then answers questions
 * about what the slots hold. Build registers the prefabs and the weapon dictionary first, then
 * makes the tagged HUD objects, and last the holder with its slots, animator and script. The
 * slots, the icons and the queries share one slot code as index, so all of them have to keep the
 * same order.
 */
#pragma once

#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FirearmPrefabs.h"
#include "scenes/WeaponHolderAnimation.h"

// The holder with its three slots and animation, the plain weapon templates and the HUD's
// ammunition texts and slot icons, as a fight scene holds them. Build inside a scene builder.
struct HolderScene {
    engine::Handle<WeaponChange_Script> holder;
    engine::Handle<engine::GameObject> slots[3];  // by slot code: secondary, primary, spare
    engine::Handle<engine::Text> reserveText;
    engine::Handle<engine::Text> clipText;
    engine::Handle<engine::Image> icons[3];  // by slot code

    // Without the HUD the text and icon handles stay empty, so a test that passes false must not
    // read through them.
    void Build(bool withHud = true) {
        FirearmPrefabs::RegisterAll();
        FirearmPrefabs::AddDictionary(*engine::GameObject::Create("Weapon List"));
        if (withHud) {
            reserveText = Tagged<engine::Text>("Reserve", WeaponStatus::kAmmoInStockTag);
            clipText = Tagged<engine::Text>("Clip", WeaponStatus::kBulletsInClipTag);
            icons[0] = Tagged<engine::Image>("Secondary Icon", WeaponChange_Script::kSecondaryIconTag);
            icons[1] = Tagged<engine::Image>("Primary Icon", WeaponChange_Script::kPrimaryIconTag);
            icons[2] = Tagged<engine::Image>("Spare Icon", WeaponChange_Script::kSpareIconTag);
        }
        engine::GameObject* object = engine::GameObject::Create("Weapon Holder");
        object->tag(WeaponChange_Script::kTag);
        // The order is that of the slot codes: entry 0 ends up as the script's secondary slot
        // below, so reordering the names alone would mislabel the slots.
        const char* names[3] = {"Secondary Slot", "Primary Slot", "Spare Slot"};
        for (int code = 0; code < 3; ++code) {
            engine::GameObject* slot = engine::GameObject::Create(names[code]);
            slot->transform().SetParent(&object->transform(), false);
            slot->transform().localPosition({0.2f, -0.2f, 0.5f});
            slots[code] = slot;
        }
        auto* animator = object->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(WeaponHolderAnimation::Controller());
        auto* script = object->AddComponent<WeaponChange_Script>();
        // The script is handed its slots after it is added but still within Build, before a frame
        // can run.
        script->SecondaryWeapon_Slot = slots[0];
        script->PrimaryWeapon_Slot = slots[1];
        script->SpareWeapon_Slot = slots[2];
        holder = script;
    }

    // Returns the new component and not its object, so the result can go straight into a typed
    // handle.
    template <class T>
    static T* Tagged(const char* name, const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->tag(tag);
        return object->AddComponent<T>();
    }

    // The weapon is the slot's first child, and an empty slot gives null. Build must have run, and
    // the code must be 0, 1 or 2, since neither is checked.
    engine::GameObject* Weapon(int code) const { return slots[code]->childCount() ? slots[code]->child(0) : nullptr; }
    WeaponStatus* Status(int code) const { return Weapon(code) ? Weapon(code)->GetComponent<WeaponStatus>() : nullptr; }
    // The code of the one active slot that holds a weapon; -1 when not exactly one does.
    int ActiveSlot() const {
        // Here -1 stands for "none found yet", so it is also the answer when no active slot holds
        // a weapon. An active but empty slot is passed over, while a second filled one ends the
        // search with -1.
        int active = -1;
        for (int code = 0; code < 3; ++code) {
            if (!slots[code]->activeSelf() || Weapon(code) == nullptr) continue;
            if (active != -1) return -1;
            active = code;
        }
        return active;
    }
};
