/*
 * Runs a supply box from its appearance to its removal on one countdown, destroyCOunter. OnEnable
 * fills it, Update drains it and asks for the removal once it has run out, and GetAmmo pays out
 * the load and sets a removal of its own.
 */
#include "combat/AddAmmoHealth.h"

#include <algorithm>
#include <string>

#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/Utility_MasterClass.h"
#include "menu/UpgradeSupplyBox.h"
#include "platform/core/Engine.h"
#include "world/EndGameSinglePlayer.h"

// Invoke finds a method by its name here, so "PlayCocking" must match the string GetAmmo passes.
const engine::MethodTable& AddAmmoHealth::methods() const {
    static const auto table = engine::MethodTable::Of<AddAmmoHealth>({
        {"GetAmmo", &AddAmmoHealth::GetAmmo},
        {"PlayCocking", &AddAmmoHealth::PlayCocking},
    });
    return table;
}

void AddAmmoHealth::OnEnable() { destroyCOunter = kLifetime; }

// The removal is asked for once, not again every frame.
void AddAmmoHealth::Update() {
    if (destroyCOunter > 0.0f) {
        destroyCOunter -= engine::Time::deltaTime();
        return;
    }
    if (removalScheduled_) return;
    removalScheduled_ = true;
    engine::Object::Destroy(&gameObject(), kLingerWhenUnshot);
}

void AddAmmoHealth::GetAmmo() {
    if (givenAmmo) return;
    givenAmmo = true;
    // Longer than the 3 s removal below, so Update's timeout does not cut in: with 0.1 s left, the
    // box would otherwise go after about 0.6 s, before the cocking sound at 1.2 s.
    destroyCOunter = kLifetimeAfterShot;
    if (ammo_text) ammo_text->text("+ " + std::to_string(AmmoGiven()));
    if (baseHPtext) baseHPtext->text("+ " + std::to_string(BaseRepair()));
    if (props) props->SetActive(true);
    if (flyForce) flyForce->force(engine::Vector3::zero());
    // Let go of the box: the spring goes, so it falls instead of being pinned in the air.
    if (joint) engine::Object::Destroy(joint.get());
    if (shootMetxt) shootMetxt->text("");
    WeaponChange_Script* holder = WeaponChange_Script::Instance.get();
    if (WeaponStatus* held = holder != nullptr ? holder->GetActiveWeapon() : nullptr)
        held->AmmoInStock(held->AmmoInStock() + AmmoGiven());
    else
        noWeapon_.Say("A supply box was shot with no weapon held: its ammunition is lost");
    // The base is repaired even when no weapon is held.
    EndGameSinglePlayer::baseHitPOints =
        RepairedBase(EndGameSinglePlayer::baseHitPOints, BaseRepair(), Utility_MasterClass::baseHitpointsStart);
    Play(0);
    Invoke("PlayCocking", kCockingDelay);
    engine::Object::Destroy(&gameObject(), kRemovalAfterShot);
}

void AddAmmoHealth::PlayCocking() { Play(1); }

// Without a speaker, or with too few clips, the box stays silent.
void AddAmmoHealth::Play(std::size_t clip) {
    if (speaker && clip < cockSound.size()) speaker->PlayOneShot(cockSound[clip]);
}

int AddAmmoHealth::AmmoGiven() { return UpgradeSupplyBox::ammoCurrentValue; }

int AddAmmoHealth::BaseRepair() { return UpgradeSupplyBox::baseCurrentValue; }

// With a start of 100, 90 + 20 gives 100 and 50 + 20 gives 70.
int AddAmmoHealth::RepairedBase(int hitPoints, int repair, int startHitPoints) {
    return std::min(hitPoints + repair, startHitPoints);
}
