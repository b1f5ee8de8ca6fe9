#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

class ShopManager;

// One crosshair for sale on the shop's wall: its id, its price, and its label ("Z" and the price,
// or "Got it" once owned, when the gaze no longer selects it).
class CrossHair_Item_Info : public engine::Behaviour {
public:
    static constexpr const char* kOwnedLabel = "Got it";

    int ID_CrossHair = 0;
    int crossPrice = 0;
    engine::Handle<engine::Text> priceText;
    engine::Handle<ShopManager> shopMngr;

    int ID_Cross() const { return ID_CrossHair; }
    void ID_Cross(int value) { ID_CrossHair = value; }

    const engine::MethodTable& methods() const override;
    void Start() override { CheckIfBought(); }

    // The item's button: buys its crosshair through the scene's shop, then relabels.
    void BuyThisCrossHair();
    void CheckIfBought();
};
