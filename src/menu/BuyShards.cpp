/*
 * Sells fixed packs of Shards for Zollars. The three button methods share Buy, which checks the
 * balance, changes both balances and then calls CancelReset on the board, whether or not the sale
 * went through.
 */
#include "menu/BuyShards.h"

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/ResetSkills_ShowConfirmation.h"
#include "menu/TradeMath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

const engine::MethodTable& BuyShards::methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<BuyShards>({{"Buy500Shards", &BuyShards::Buy500Shards},
                                            {"Buy2000Shards", &BuyShards::Buy2000Shards},
                                            {"Buy5000Shards", &BuyShards::Buy5000Shards}});
    return table;
}

void BuyShards::Start() {
    // A board assigned beforehand is kept; only an empty handle is filled from this object.
    if (!resetSkillManager) resetSkillManager = gameObject().GetComponent<ResetSkills_ShowConfirmation>();
    if (!resetSkillManager) engine::Log::Warning("BuyShards: no confirmation board beside it; the packs sell at once");
}

void BuyShards::Buy(int shards, int zollarCost) {
    ResetSkills_ShowConfirmation* board = resetSkillManager.get();
    // A press while the board folds away buys nothing more.
    if (board != nullptr && !board->IsOpen()) return;
    if (!TradeMath::Affords(Player_Data::Zollar(), zollarCost)) {
        Utility_MasterClass::SetInfoText(kNoZollarsMessage);
    } else {
        Player_Data::Shards(TradeMath::Add(Player_Data::Shards(), shards));
        // The cost is widened before it is negated, so no int value can overflow. With 4 Zollars,
        // the 2000 pack at its default cost of 3 leaves 1.
        Player_Data::Zollar(TradeMath::Add(Player_Data::Zollar(), -static_cast<std::int64_t>(zollarCost)));
    }
    if (board != nullptr) board->CancelReset();
}
