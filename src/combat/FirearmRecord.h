#pragma once

#include <array>

// The current values of one weapon record (element 0 of each upgrade triple), as a firearm reads
// them on enable and at every shot.
struct FirearmRecord {
    int weaponID = 0;
    bool bought = false;
    std::array<bool, 3> equipable{};
    int clipSize = 0;
    float recoil = 0.0f;
    float fireRate = 0.0f;
    float reloadSpeed = 0.0f;
    float bulletSpeed = 0.0f;
    float range = 0.0f;
    float stoppingPower = 0.0f;
    int damage = 0;
    int penetration = 0;

    template <class Record>
    static FirearmRecord Of() {
        FirearmRecord r;
        r.weaponID = Record::_weaponID;
        r.bought = Record::BuyWeapon();
        r.equipable = Record::_equipableLevel;
        r.clipSize = Record::ClipSize();
        r.recoil = Record::Recoil();
        r.fireRate = Record::FireRate();
        r.reloadSpeed = Record::ReloadSpeed();
        r.bulletSpeed = Record::BulletSpeed();
        r.range = Record::Range();
        r.stoppingPower = Record::StoppingPower();
        r.damage = Record::Damage();
        r.penetration = Record::Penetration();
        return r;
    }

    // The speed a reload animation plays at: a speed of 0 or below (a value that failed to load)
    // would freeze the reload for good, so it plays at 1, as the weapon status reads it.
    float AnimationSpeed() const { return reloadSpeed > 0.0f ? reloadSpeed : 1.0f; }
};
