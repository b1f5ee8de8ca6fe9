/*
 * Clears the static state of three loadout classes after the base fixture's set-up and again after
 * its tear-down, so that nothing one test equipped or showed reaches the next.
 */
#pragma once

#include <string>

#include "combat/CombatFixture.h"
#include "combat/ShootControllsActivityManager.h"
#include "menu/EnableMenuWeapons.h"
#include "menu/EquipperButtonsManager.h"

// A fresh runtime and every class-wide state of the loadout and the training zone fresh.
class LoadoutFixture : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ResetLoadout();
    }
    void TearDown() override {
        CombatFixture::TearDown();
        ResetLoadout();
    }
    static void ResetLoadout() {
        EquipperButtonsManager::ResetStaticState();
        ShootControllsActivityManager::ResetStaticState();
        EnableMenuWeapons::ResetStaticState();
    }
    // Reading empties the text, so a second call returns nothing unless a new message came in
    // between.
    static std::string TakeMessage() {
        std::string message = Utility_MasterClass::lastInfoText;
        Utility_MasterClass::lastInfoText.clear();
        return message;
    }
};
