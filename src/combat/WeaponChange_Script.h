#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Image.h"

class WeaponListDictionary;
class WeaponStatus;

// The weapon holder: the player's three weapon slots (a slot's weapon is its first child), the
// change between them through the holder's animation, and the loadout's replacements.
class WeaponChange_Script : public engine::Behaviour {
public:
    static constexpr const char* kTag = "PlayerWeaponChanger";
    static constexpr const char* kChangeFlag = "Change";
    static constexpr const char* kChangeState = "WeaponHolderChangeAnimation";
    static constexpr const char* kPrimaryIconTag = "PrimWeapon";
    static constexpr const char* kSecondaryIconTag = "SecWeapon";
    static constexpr const char* kSpareIconTag = "SpareWeapon";

    // The holder of the current scene; null once it is gone.
    static inline engine::Handle<WeaponChange_Script> Instance;

    engine::Handle<engine::GameObject> PrimaryWeapon_Slot;
    engine::Handle<engine::GameObject> SecondaryWeapon_Slot;
    engine::Handle<engine::GameObject> SpareWeapon_Slot;
    engine::Handle<WeaponListDictionary> WeaponListGameObject;
    std::vector<engine::Prefab> WeaponList;
    engine::Handle<WeaponStatus> activeWeaponStatus;
    engine::Handle<engine::Image> primaryWeapon;
    engine::Handle<engine::Image> secondaryWeapon;
    engine::Handle<engine::Image> spareWeapon;
    // The slot code the running change animation will activate.
    int changeWeaponTo = 0;
    engine::Handle<engine::Animator> changeANimation;
    // Not used.
    engine::Handle<engine::GameObject> weaponControls;
    bool primaryBoolActive = false;
    bool secondaryBoolActive = false;
    bool spareBoolActive = false;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;

    // The weapon held now; null while no slot holds an active weapon.
    WeaponStatus* GetActiveWeapon();

    void ChangePrimary();
    void ChangeSecondary();
    void ChangeSpare();
    // Puts the weapon the record now names for the slot (0 secondary, 1 primary, 2 spare) into it.
    // The id argument is not used: the record is.
    void InstantiateAndAssignWeaponToPlayer(int primSecSpare, int weaponId);
    void MenuEnableWeapons();
    void MenuDisableWeapons();
    // Animation events of the change animation.
    void WeaponActivateDeactivate();
    void StopAnimation();
    void SelectPrimary();
    void SelectSecondary();
    void SelectSpare();
    void GetWeaponClipArt();

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() { Instance.Reset(); }

private:
    void SetStartReferences();
    engine::GameObject* Slot(int slotCode) const;
    engine::Image* Icon(int slotCode) const;
    void ChangeTo(int slotCode);
    void StartChangeAnimation(int slotCode, float speed);
    void Select(int slotCode);
};
