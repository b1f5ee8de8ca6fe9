/*
 * Turns button presses into steps on the weapon records. A press arrives by method name, either as
 * one specific operation or through BuyWeapon and AShoppingProperties, which look the operation up
 * from the selected page and property. Both routes pass through RunOperation to ShopPages::Apply.
 * Update checks the autosave each frame, and a save made in the menu also redraws the board.
 */
#include "menu/ShopManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "data/SceneNames.h"
#include "data/Scene_Manager.h"
#include "menu/ShopPages.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

// The method table pairs a name with a member function that takes no argument, so each index gets
// its own instantiation.
template <std::size_t I>
void ShopManager::Operation() {
    RunOperation(ShopOperation::All()[I]);
}

template <std::size_t... I>
engine::MethodTable ShopManager::MakeMethods(std::index_sequence<I...>) {
    // The table's names point into this static list, which is not changed after it is built.
    const std::vector<ShopOperation>& all = ShopOperation::All();
    return engine::MethodTable::Of<ShopManager>({{"AShoppingProperties", &ShopManager::AShoppingProperties},
                                                 {"BuyWeapon", &ShopManager::BuyWeapon},
                                                 {all[I].name.c_str(), &ShopManager::Operation<I>}...});
}

const engine::MethodTable& ShopManager::methods() const {
    static const engine::MethodTable table = [] {
        // The index sequence needs a compile-time count while the list is built at run time, so
        // the two must be kept equal by hand: 7 + 63 + 2 = 72.
        if (ShopOperation::All().size() != kOperationCount)
            engine::Log::Error("ShopManager: the operation table and its count disagree");
        return MakeMethods(std::make_index_sequence<kOperationCount>());
    }();
    return table;
}

void ShopManager::Update() {
    SaveTrigger();
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) Player_Data::LoadGame();
}

bool ShopManager::SaveDue(bool synced, const std::string& activeSceneName, float timeScale) {
    // A time scale of 0 lets a level save while it stands still; otherwise changes wait for the
    // menu.
    return !synced && (activeSceneName == SceneNames::kMenu || timeScale == 0.0f);
}

void ShopManager::SaveTrigger() {
    if (!SaveDue(Player_Data::syncedPlayer, Scene_Manager::activeSceneName, engine::Time::timeScale())) return;
    Player_Data::SaveGame();
    if (Scene_Manager::activeSceneName != SceneNames::kMenu) return;
    // Selecting the shown weapon again redraws the board with the new values.
    if (engine::GameObject* shown = engine::GameObject::FindWithTag(kSelectedWeaponTag)) {
        if (auto* button = shown->GetComponent<engine::Button>()) button->onClick.Invoke();
    }
}

void ShopManager::BuyWeapon() {
    const int page = ShopOperation::PageOf(weaponInfo);
    // With no known page selected, PageOf gives -1, Find gives null and nothing is bought.
    if (const ShopOperation* op = ShopOperation::Find(page, ShopProperty::Buy)) RunOperation(*op);
}

void ShopManager::AShoppingProperties() {
    const int page = ShopOperation::PageOf(weaponInfo);
    const ShopProperty property = ShopOperation::PropertyOf(weaponProperty);
    // PropertyOf answers Buy for a name it does not know, so this check keeps an upgrade press
    // from becoming a purchase.
    if (page < 0 || property == ShopProperty::Buy) return;
    if (const ShopOperation* op = ShopOperation::Find(page, property)) RunOperation(*op);
    // The other pages are redrawn by the autosave in the next frame.
    if (page == ShopOperation::PageOf(Sniper_Data::kTable.boardTag)) Sniper_Data::ManageWeaponInfo();
}

void ShopManager::CrosshairBuy(int ID, int price) {
    std::vector<int>& owned = Player_Data::BoughtCrosshairs();
    // Ownership is checked before the balance, so an owned crosshair returns without a message.
    if (std::find(owned.begin(), owned.end(), ID) != owned.end()) return;
    // A price below nothing would pay the player for taking the crosshair.
    if (price < 0) {
        engine::Log::Warning("CrosshairBuy: crosshair " + std::to_string(ID) + " has a price below 0 and is not sold");
        return;
    }
    // A price equal to the balance is accepted: 500 Zollars buy a crosshair at 500 and leave 0.
    if (Player_Data::Zollar() < price) {
        Utility_MasterClass::SetInfoText(kTooFewZollarsMessage);
        return;
    }
    Player_Data::Zollar(Player_Data::Zollar() - price);
    std::vector<int> bought = owned;
    bought.push_back(ID);
    Player_Data::BoughtCrosshairs(bought);
}

void ShopManager::RunOperation(const ShopOperation& operation) {
    // The pistol's fire rate cannot be upgraded: its button does nothing, not even a message.
    if (operation.property == ShopProperty::FireRate && operation.page == ShopOperation::PageOf(Glock_Data::kTable.boardTag))
        return;
    ShopPages::Apply(operation.page, operation.property);
}
