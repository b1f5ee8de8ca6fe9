/*
 * Builds in code the small object tree that the view tests turn, walk and arm, and hands back
 * pointers to its parts. Build creates parents before children, then adds the components and wires
 * their references to each other; Arm can put a weapon in a slot afterwards. The struct owns none
 * of the objects, so its pointers must not be used once the scene holding them is gone.
 */
#pragma once

#include "combat/CameraVRLook.h"
#include "combat/ThePlayerGameObject.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

// The player's rig in the shape the fight uses, made small for the view's tests: root (the view
// rig) -> holder (yaw, walks) -> avatar -> view camera (pitch, roll) -> weapon camera and the
// weapon holder with its three slots.
struct ViewRig {
    engine::GameObject* root = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* avatar = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* weapons = nullptr;
    // Ordered primary, secondary, spare. The slots of HolderScene put the secondary first, so an
    // index must not be carried from one rig to the other.
    engine::GameObject* slots[3] = {};
    CameraVRLook* look = nullptr;
    ThePlayerGameObject* player = nullptr;
    WeaponChange_Script* changer = nullptr;

    static ViewRig Build() {
        ViewRig rig;
        rig.root = engine::GameObject::Create("Player Rig");
        rig.holder = Child("Camera Holder", rig.root);
        rig.avatar = Child("Player", rig.holder);
        rig.avatar->tag(ThePlayerGameObject::kTag);
        rig.camera = Child("Main Camera", rig.avatar);
        rig.camera->tag("MainCamera");
        engine::GameObject* weaponCamera = Child("Weapon Camera", rig.camera);
        rig.weapons = Child("Weapon Holder", rig.camera);
        rig.weapons->tag(WeaponChange_Script::kTag);
        rig.changer = rig.weapons->AddComponent<WeaponChange_Script>();
        const char* names[3] = {"Primary", "Secondary", "Spare"};
        for (int i = 0; i < 3; ++i) rig.slots[i] = Child(names[i], rig.weapons);
        // The changer gets its slots by direct assignment, so the slot objects have to exist
        // before this point.
        rig.changer->PrimaryWeapon_Slot = rig.slots[0];
        rig.changer->SecondaryWeapon_Slot = rig.slots[1];
        rig.changer->SpareWeapon_Slot = rig.slots[2];

        // These components come after the tree is complete, because they are given references to
        // objects from several levels of it.
        rig.player = rig.avatar->AddComponent<ThePlayerGameObject>();
        rig.player->mainPlayerCamera = rig.camera->AddComponent<engine::Camera>();
        rig.player->weaponClipCamera = weaponCamera->AddComponent<engine::Camera>();
        rig.look = rig.root->AddComponent<CameraVRLook>();
        rig.look->mainCamera = rig.camera;
        rig.look->thePlayer_cameraHolder = rig.holder;
        // The copy holds the same pointers, so the caller's rig and this one name the same
        // objects.
        return rig;
    }

    // A weapon object in the slot (0 primary, 1 secondary, 2 spare).
    static WeaponStatus* Arm(engine::GameObject* slot, int weaponId, int clip, int clipSize) {
        // Arm only places the weapon: it neither writes the id to the player's record nor switches
        // the slot on. The clip is not checked against its size, so a test may set up any pair.
        engine::GameObject* weapon = Child("Weapon " + std::to_string(weaponId), slot);
        auto* status = weapon->AddComponent<WeaponStatus>();
        status->weaponID = weaponId;
        status->bulletsInClip = clip;
        status->clipSize = clipSize;
        return status;
    }

    static engine::GameObject* Child(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* o = engine::GameObject::Create(name);
        // The parent is dereferenced, so it must not be null. Passing false keeps the child's
        // local pose, which puts a new object at its parent's origin.
        o->transform().SetParent(&parent->transform(), false);
        return o;
    }
};
