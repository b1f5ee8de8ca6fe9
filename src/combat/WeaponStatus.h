#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Text.h"

// One weapon's ammunition: clip and reserve, the reload flags and the two HUD texts, and the
// reload arithmetic. Every weapon object carries one.
class WeaponStatus : public engine::Behaviour {
public:
    static constexpr const char* kAmmoInStockTag = "AmmoInStock";
    static constexpr const char* kBulletsInClipTag = "BulletsInClip";
    // A fresh weapon object carries this much reserve.
    static constexpr int kStartingReserve = 60;

    int weaponID = 0;
    int maxAmmo = 0;           // not used
    int bulletsInChamber = 0;  // sniper rifle only
    int _ammoInStock = 0;
    bool realoading = false;
    int bulletsInClip = 0;
    int _currentNumberOfBullets = 0;  // not used
    int clipSize = 0;
    engine::SpritePtr clipArtIcon;
    engine::Handle<engine::Text> ammoInStockText;
    engine::Handle<engine::Text> currentAmmoText;
    std::array<bool, 3> equipable{};
    bool bought = false;
    bool reloadPlayerButton = false;
    bool emptyGun = false;
    std::string weaponName;  // not used
    bool scoped = false;
    float reloadSpeed = 0.0f;
    bool scopeEquipped = false;
    engine::Vector3 scopedAimUpPosition;
    // The name of the scene that was active when the weapon started.
    std::string activeScene;

    const engine::MethodTable& methods() const override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    int AmmoInStock() const { return _ammoInStock; }
    // Stores the reserve and shows it on the reserve text.
    void AmmoInStock(int value);
    // The reload and change animations' speed: 1 unless a speed above 0 was given.
    float ReloadSpeed() const { return reloadSpeed > 0.0f ? reloadSpeed : 1.0f; }
    void ReloadSpeed(float value) { reloadSpeed = value; }

    // The clip takes what it lacks from the reserve (in Lazy Mode the reserve grows by it instead).
    void Reloaded();
    void UpdateAmmo();

private:
    // The HUD texts, found by tag when not yet known; absent in a scene without the HUD.
    engine::Text* ReserveText();
    engine::Text* ClipText();
    void ShowClip();
    void ShowReserve();

    bool warnedNoHud_ = false;
};
