/*
 * Sells and labels one shop item: a purchase goes to the scene's shop manager by id and price, and
 * the item then reads the player's owned list again. Label and collider follow that list, not the
 * outcome of the purchase call, so an id still missing from it keeps its price.
 */
#include "menu/CrossHair_Item_Info.h"

#include <algorithm>
#include <string>

#include "data/Player_Data.h"
#include "menu/ShopManager.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"

const engine::MethodTable& CrossHair_Item_Info::methods() const {
    static const auto table = engine::MethodTable::Of<CrossHair_Item_Info>(
        {{"BuyThisCrossHair", &CrossHair_Item_Info::BuyThisCrossHair},
         {"CheckIfBought", &CrossHair_Item_Info::CheckIfBought}});
    return table;
}

void CrossHair_Item_Info::BuyThisCrossHair() {
    // Looked up on the first purchase and kept; an empty handle is searched for again on the next
    // one.
    if (!shopMngr) shopMngr = engine::FindObjectOfType<ShopManager>();
    if (ShopManager* shop = shopMngr.get()) shop->CrosshairBuy(ID_CrossHair, crossPrice);
    else engine::Log::Warning("BuyThisCrossHair: this scene has no ShopManager");
    CheckIfBought();
}

void CrossHair_Item_Info::CheckIfBought() {
    const std::vector<int>& owned = Player_Data::BoughtCrosshairs();
    const bool bought = std::find(owned.begin(), owned.end(), ID_CrossHair) != owned.end();
    if (engine::Text* label = priceText.get()) label->text(bought ? std::string(kOwnedLabel) : "Z" + std::to_string(crossPrice));
    // This only switches the collider off; an item not owned leaves it as it was.
    if (auto* box = GetComponent<engine::BoxCollider>(); box != nullptr && bought) box->enabled(false);
}
