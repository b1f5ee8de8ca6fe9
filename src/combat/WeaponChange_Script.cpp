/*
 * Fills the three weapon slots from their records and switches which one is active. Start fills
 * the slots and settles on one held weapon. A later change runs in steps: ChangeTo checks the slot
 * and notes the target, the change animation starts, and WeaponActivateDeactivate and
 * StopAnimation complete the switch, called directly when there is no animator. activeWeaponStatus
 * remembers the held weapon, and GetActiveWeapon refreshes it from the slots.
 */
#include "combat/WeaponChange_Script.h"

#include "combat/SlotFilling.h"
#include "combat/WeaponListDictionary.h"
#include "combat/WeaponStatus.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/Engine.h"

// Callers that go by name depend on these strings, so a renamed method must keep its string or
// have those callers changed with it.
const engine::MethodTable& WeaponChange_Script::methods() const {
    static const auto table = engine::MethodTable::Of<WeaponChange_Script>({
        {"ChangePrimary", &WeaponChange_Script::ChangePrimary},
        {"ChangeSecondary", &WeaponChange_Script::ChangeSecondary},
        {"ChangeSpare", &WeaponChange_Script::ChangeSpare},
        {"MenuEnableWeapons", &WeaponChange_Script::MenuEnableWeapons},
        {"MenuDisableWeapons", &WeaponChange_Script::MenuDisableWeapons},
        {"WeaponActivateDeactivate", &WeaponChange_Script::WeaponActivateDeactivate},
        {"StopAnimation", &WeaponChange_Script::StopAnimation},
        {"SelectPrimary", &WeaponChange_Script::SelectPrimary},
        {"SelectSecondary", &WeaponChange_Script::SelectSecondary},
        {"SelectSpare", &WeaponChange_Script::SelectSpare},
        {"GetWeaponClipArt", &WeaponChange_Script::GetWeaponClipArt},
    });
    return table;
}

void WeaponChange_Script::Awake() {
    Instance = this;
    WeaponListGameObject = engine::FindObjectOfType<WeaponListDictionary>(true);
    // An animator assigned beforehand is kept; the lookup only fills a gap.
    if (!changeANimation) changeANimation = GetComponent<engine::Animator>();
}

void WeaponChange_Script::Start() { SetStartReferences(); }

// The order matters: the icons are looked up before the filling that draws them, and the held
// weapon is chosen only once the slots have their contents.
void WeaponChange_Script::SetStartReferences() {
    const WeaponListDictionary* list = WeaponListGameObject.get();
    if (list != nullptr) WeaponList = list->weaponList;
    else engine::Log::Warning("WeaponChange_Script: no WeaponListDictionary in this scene; the slots stay empty");
    primaryWeapon = SlotFilling::TaggedImage(kPrimaryIconTag);
    secondaryWeapon = SlotFilling::TaggedImage(kSecondaryIconTag);
    spareWeapon = SlotFilling::TaggedImage(kSpareIconTag);
    if (!primaryWeapon || !secondaryWeapon || !spareWeapon)
        engine::Log::Warning("WeaponChange_Script: a slot icon (\"PrimWeapon\", \"SecWeapon\", \"SpareWeapon\") is missing; "
                             "it is not shown");

    for (int code : {SlotFilling::kSecondary, SlotFilling::kSpare, SlotFilling::kPrimary}) {
        engine::GameObject* slot = Slot(code);
        if (slot == nullptr) continue;
        const int id = SlotFilling::RecordId(code);
        // The icon is drawn only if the filling gave a weapon.
        if (SlotFilling::Fill(*slot, list, id, true) != nullptr) SlotFilling::ShowIcon(Icon(code), list, id);
    }
    activeWeaponStatus = SlotFilling::ActivateOne(Slot(SlotFilling::kPrimary), Slot(SlotFilling::kSecondary),
                                                  Slot(SlotFilling::kSpare));
    // Every copy set the flag when it was enabled; the weapon held is the one that counts.
    Utility_MasterClass::scopedWeapon = activeWeaponStatus && activeWeaponStatus->scoped;

    // In the menu the holder sets its icons and then hides itself, last of all, so the slots are
    // already filled when MenuEnableWeapons shows it again.
    if (Scene_Manager::activeSceneName == SceneNames::kMenu) {
        GetWeaponClipArt();
        gameObject().SetActive(false);
    }
}

// The first active slot with a status wins, in the order secondary, spare, primary, and becomes
// the remembered weapon. With none active, the last remembered one is returned, which can be null.
WeaponStatus* WeaponChange_Script::GetActiveWeapon() {
    for (int code : {SlotFilling::kSecondary, SlotFilling::kSpare, SlotFilling::kPrimary}) {
        engine::GameObject* slot = Slot(code);
        if (slot == nullptr || !slot->activeSelf()) continue;
        if (WeaponStatus* status = SlotFilling::StatusOf(slot)) {
            activeWeaponStatus = status;
            return status;
        }
    }
    return activeWeaponStatus.get();
}

void WeaponChange_Script::ChangePrimary() { ChangeTo(SlotFilling::kPrimary); }
void WeaponChange_Script::ChangeSecondary() { ChangeTo(SlotFilling::kSecondary); }
void WeaponChange_Script::ChangeSpare() { ChangeTo(SlotFilling::kSpare); }

// The new status is remembered before the slots switch. Until they do, GetActiveWeapon still goes
// by the slot that is active and answers with the old weapon.
void WeaponChange_Script::ChangeTo(int slotCode) {
    WeaponStatus* status = SlotFilling::StatusOf(Slot(slotCode));
    // A change to an empty slot would leave nothing held.
    if (status == nullptr) return;
    activeWeaponStatus = status;
    // The new weapon's reload speed also sets the pace of the change animation.
    StartChangeAnimation(slotCode, status->ReloadSpeed());
}

void WeaponChange_Script::StartChangeAnimation(int slotCode, float speed) {
    // Stored because WeaponActivateDeactivate takes no argument and reads the target from here,
    // whether it runs at once or later.
    changeWeaponTo = slotCode;
    engine::Animator* animator = changeANimation.get();
    if (animator == nullptr) {
        // Without the animation the change happens at once.
        engine::Log::Warning("WeaponChange_Script: the holder has no animator; the weapon changes at once");
        WeaponActivateDeactivate();
        StopAnimation();
        return;
    }
    animator->speed(speed);
    animator->SetBool(kChangeFlag, true);
    // Time 0 starts the state from its beginning, so a second change made while one is playing
    // restarts it.
    animator->Play(kChangeState, -1, 0.0f);
}

// Any code other than secondary or primary selects the spare slot.
void WeaponChange_Script::WeaponActivateDeactivate() {
    if (changeWeaponTo == SlotFilling::kSecondary) SelectSecondary();
    else if (changeWeaponTo == SlotFilling::kPrimary) SelectPrimary();
    else SelectSpare();
}

// Clearing the aim flag also ends the aimed slowdown in the player's GetWalkingSpeed.
void WeaponChange_Script::StopAnimation() {
    if (changeANimation) changeANimation->SetBool(kChangeFlag, false);
    Utility_MasterClass::aimDownTheScope = false;
}

void WeaponChange_Script::SelectPrimary() { Select(SlotFilling::kPrimary); }
void WeaponChange_Script::SelectSecondary() { Select(SlotFilling::kSecondary); }
void WeaponChange_Script::SelectSpare() { Select(SlotFilling::kSpare); }

// Turns the other slots off before turning the chosen one on, so two weapons are not active
// together during the switch.
void WeaponChange_Script::Select(int slotCode) {
    for (int code : {SlotFilling::kSecondary, SlotFilling::kPrimary, SlotFilling::kSpare}) {
        if (code != slotCode && Slot(code) != nullptr) Slot(code)->SetActive(false);
    }
    if (Slot(slotCode) != nullptr) Slot(slotCode)->SetActive(true);
}

// The weapon id passed in is ignored. The id comes from the slot's record, so the record has to
// hold the new weapon before this is called.
void WeaponChange_Script::InstantiateAndAssignWeaponToPlayer(int primSecSpare, int /*weaponId*/) {
    engine::GameObject* slot = Slot(primSecSpare);
    if (slot == nullptr) return;
    // Destroy takes it out of the slot at once, so it no longer counts as the slot's weapon.
    if (engine::GameObject* old = SlotFilling::Weapon(slot)) engine::Object::Destroy(old);
    const int id = SlotFilling::RecordId(primSecSpare);
    // With the slot's rotation, as the start filling does: a copy without it sits askew once the
    // player has turned.
    SlotFilling::Fill(*slot, WeaponListGameObject.get(), id, true);
    SlotFilling::ShowIcon(Icon(primSecSpare), WeaponListGameObject.get(), id);
}

void WeaponChange_Script::MenuEnableWeapons() { gameObject().SetActive(true); }
void WeaponChange_Script::MenuDisableWeapons() { gameObject().SetActive(false); }

// Redraws the three icons from the records without touching the weapons in the slots.
void WeaponChange_Script::GetWeaponClipArt() {
    for (int code : {SlotFilling::kSecondary, SlotFilling::kPrimary, SlotFilling::kSpare})
        SlotFilling::ShowIcon(Icon(code), WeaponListGameObject.get(), SlotFilling::RecordId(code));
}

// An unknown code gives null just as an unassigned slot does, so one null check covers both for
// the callers.
engine::GameObject* WeaponChange_Script::Slot(int slotCode) const {
    switch (slotCode) {
        case SlotFilling::kSecondary: return SecondaryWeapon_Slot.get();
        case SlotFilling::kPrimary: return PrimaryWeapon_Slot.get();
        case SlotFilling::kSpare: return SpareWeapon_Slot.get();
        default: return nullptr;
    }
}

engine::Image* WeaponChange_Script::Icon(int slotCode) const {
    switch (slotCode) {
        case SlotFilling::kSecondary: return secondaryWeapon.get();
        case SlotFilling::kPrimary: return primaryWeapon.get();
        case SlotFilling::kSpare: return spareWeapon.get();
        default: return nullptr;
    }
}
