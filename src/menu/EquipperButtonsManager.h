#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class PlayOneShoot;
class WeaponChange_Script;

// The loadout's equip buttons (primary, secondary, spare), shown for the weapon item the gaze is
// on, and in the fights the three weapon change buttons.
class EquipperButtonsManager : public engine::Behaviour {
public:
    static constexpr const char* kLazyModeMessage = "Only one weapon allowed in LazyMode!!!";
    static constexpr int kFirstWeaponId = 1;
    static constexpr int kLastWeaponId = 7;

    // The scene's panel; null once it is gone.
    static inline engine::Handle<EquipperButtonsManager> Instance;

    // In the order primary, secondary, spare.
    std::array<engine::Handle<engine::Button>, 3> equipButtons;
    // The weapon item last shown with buttons; the equip buttons act on it.
    int weaponID = 0;
    engine::Handle<PlayOneShoot> plyshoot;
    // Found at start; not used further.
    engine::Handle<engine::Image> primWeapon;
    engine::Handle<engine::Image> secWeapon;
    engine::Handle<engine::Image> spareWeapon;
    std::vector<engine::Prefab> WeaponList;
    engine::Handle<WeaponChange_Script> wpnChangeScript;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;

    // Weapon id 0 hides and disables every button; otherwise each button shows exactly when its
    // flag is set (a flag the array lacks reads as unset).
    void Equipper_DisplayButtons(std::span<const bool> equipable, int weaponiD);

    void Equipp_Primary();
    void Equipp_Secondary();
    void Equipp_Spare();

    void ChangePrimary();
    void ChangeSecondary();
    void ChangeSpare();

    static void ResetStaticState() { Instance.Reset(); }

private:
    void Equip(void (*storeInRecord)(int), int holderSlot);
    void Change(void (WeaponChange_Script::*change)());
    void ShowButton(engine::Button* button, bool shown);
};
