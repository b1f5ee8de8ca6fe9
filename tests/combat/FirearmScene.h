#pragma once

#include "HolderScene.h"
#include "combat/CombatFixture.h"
#include "combat/Firearm.h"
#include "combat/ShootButtonManager.h"
#include "combat/AimButtonManager.h"
#include "data/Player_Data.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "platform/core/Random.h"
#include "scenes/GameObjectPoolPrefab.h"

// The holder with the seven weapon templates and the bullet pool, in a mission scene, for tests
// that press the fire, aim and reload controls through their flags.
class FirearmFixture : public CombatFixture {
protected:
    void TearDown() override {
        ShootButtonManager::ResetStaticState();
        AimButtonManager::ResetStaticState();
        CombatFixture::TearDown();
    }
    void Equip(int primary, int secondary = 0) {
        Player_Data::PrimaryWeaponSlot(primary);
        Player_Data::SecondaryWeaponSlot(secondary);
        Scene_Manager::activeSceneName = SceneNames::kSinglePlayer;
        engine::Random::InitState(7);
        Load(SceneNames::kSinglePlayer, [this] {
            GameObjectPoolPrefab::Register();
            engine::Instantiate(engine::Prefab(GameObjectPoolPrefab::kName));
            scene.Build(true);
        });
        Frames(2);
    }
    // The primary weapon's parts.
    engine::GameObject* Weapon() const { return scene.Weapon(1); }
    WeaponStatus* Status() const { return scene.Status(1); }
    template <class T>
    T* Firearm() const { return Weapon()->GetComponent<T>(); }
    engine::Animator* ModelAnimator() const {
        return Weapon()->transform().Find("Model")->gameObject().GetComponent<engine::Animator>();
    }
    static void Press() {
        ShootButtonManager::shootButton = !ShootButtonManager::shootButton;
    }
    // Away to the secondary slot and back, as the holder's change does.
    void ChangeAwayAndBack() {
        scene.holder->ChangeSecondary();
        Frames(120);
        scene.holder->ChangePrimary();
        Frames(120);
    }

    HolderScene scene;
};
