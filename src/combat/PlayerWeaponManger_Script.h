#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

class WeaponListDictionary;

// A simpler slot filler: fills and activates the three slots as the holder does at its start, with
// copies that take no rotation, records no held weapon and has no menu handling. No scene places it:
// next to the holder it would fill the slots a second time.
class PlayerWeaponManger_Script : public engine::Behaviour {
public:
    static inline engine::Handle<PlayerWeaponManger_Script> Instance;

    engine::Handle<engine::GameObject> PrimaryWeapon_Slot;
    engine::Handle<engine::GameObject> SecondaryWeapon_Slot;
    engine::Handle<engine::GameObject> SpareWeapon_Slot;
    engine::Handle<WeaponListDictionary> WeaponListGameObject;
    engine::Handle<engine::Image> primaryWeapon;
    engine::Handle<engine::Image> secondaryWeapon;
    engine::Handle<engine::Image> spareWeapon;

    void Awake() override;
    void Start() override;

    static void ResetStaticState() { Instance.Reset(); }
};
