/*
 * Grows and shrinks an info sphere through an animator flag and its collider's size. GrowInfo is
 * meant to be called repeatedly: each call puts the shrink off by another half second, so TurnOff
 * runs once the calls stop.
 */
#include "menu/InfoSphere_Manager.h"

#include "combat/PlayOneShoot.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"

const engine::MethodTable& InfoSphere_Manager::methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<InfoSphere_Manager>(
        {{"GrowInfo", &InfoSphere_Manager::GrowInfo}, {"TurnOff", &InfoSphere_Manager::TurnOff}});
    return table;
}

void InfoSphere_Manager::GrowInfo() {
    // Without this, calls at 0 and 0.3 seconds would shrink the sphere at 0.5 already, not at 0.8.
    CancelInvoke("TurnOff");
    if (auto* box = bCollider.get()) box->size({3.48f, 5.0f, 2.0f});
    if (auto* a = animator.get()) a->SetBool("Grow", true);
    Invoke("TurnOff", 0.5f);
}

void InfoSphere_Manager::TurnOff() {
    if (auto* a = animator.get()) a->SetBool("Grow", false);
    if (PlayOneShoot* sound = plyShoot.get()) sound->Additional_0_PlayOneShootClip();
    if (auto* box = bCollider.get()) box->size({1.0f, 1.0f, 1.0f});
}
