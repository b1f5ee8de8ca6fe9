/*
 * Runs a board that resets skills for shards or sells a power core for Zollars. The Enable methods
 * open it, and the Grow methods write a price where there is one and start the animation.
 * ResetSkills and BuyCores act only while open_ is set, and both end in TurnOff, so each opening
 * allows one attempt, paid or refused.
 */
#include "menu/ResetSkills_ShowConfirmation.h"

#include <string>

#include "combat/PlayOneShoot.h"
#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "menu/TradeMath.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

const engine::MethodTable& ResetSkills_ShowConfirmation::methods() const {
    using R = ResetSkills_ShowConfirmation;
    // Built once, on the first call; scene events find the methods by these strings, so renaming
    // one breaks its callers.
    static const engine::MethodTable table = engine::MethodTable::Of<R>({
        {"EnableConfirmationBoard", &R::EnableConfirmationBoard},
        {"EnableBuyBoard", &R::EnableBuyBoard},
        {"EnableBuyShardsBoard", &R::EnableBuyShardsBoard},
        {"GrowInfo", &R::GrowInfo},
        {"GrowBuyInfo", &R::GrowBuyInfo},
        {"GrowBuyShards", &R::GrowBuyShards},
        {"ResetSkills", &R::ResetSkills},
        {"BuyCores", &R::BuyCores},
        {"CancelReset", &R::CancelReset},
        {"TurnOff", &R::TurnOff},
    });
    return table;
}

// Grows with the cores owned, so with none the reset price is 0.
std::int64_t ResetSkills_ShowConfirmation::ResetPrice() {
    return TradeMath::Price(Player_Data::PowerCores(), kResetShardsPerCore);
}

// The n-th core costs 100 times the cores owned before it, so the first one is free.
std::int64_t ResetSkills_ShowConfirmation::CorePrice() {
    // With 3 cores owned, the next one costs 300.
    return TradeMath::Price(Player_Data::PowerCores(), kZollarsPerCoreOwned);
}

// The flag is set even when no board object is assigned, so the trades don't depend on it.
void ResetSkills_ShowConfirmation::Open() {
    if (engine::GameObject* board = confirmationBoard.get(); board != nullptr && !board->activeSelf())
        board->SetActive(true);
    open_ = true;
}

void ResetSkills_ShowConfirmation::Grow(bool on) {
    if (engine::Animator* a = animator.get()) a->SetBool(kGrowParameter, on);
}

void ResetSkills_ShowConfirmation::ShowPrice(std::int64_t value) {
    if (engine::Text* text = price.get()) text->text(std::to_string(value));
}

void ResetSkills_ShowConfirmation::EnableConfirmationBoard() {
    Open();
    GrowInfo();
}

void ResetSkills_ShowConfirmation::EnableBuyBoard() {
    Open();
    GrowBuyInfo();
}

void ResetSkills_ShowConfirmation::EnableBuyShardsBoard() {
    Open();
    GrowBuyShards();
}

// Doesn't set open_, so calling it alone shows the price without enabling a trade.
void ResetSkills_ShowConfirmation::GrowInfo() {
    ShowPrice(ResetPrice());
    Grow(true);
}

void ResetSkills_ShowConfirmation::GrowBuyInfo() {
    ShowPrice(CorePrice());
    Grow(true);
}

// Leaves the price text as it stands.
void ResetSkills_ShowConfirmation::GrowBuyShards() { Grow(true); }

void ResetSkills_ShowConfirmation::ResetSkills() {
    if (!open_) return;
    // Worked out afresh, so the charge follows the cores owned now and not the text on the board.
    const std::int64_t cost = ResetPrice();
    if (!TradeMath::Affords(Player_Data::Shards(), cost)) {
        Utility_MasterClass::SetInfoText(kNoShardsMessage);
    } else {
        Player_Data::Shards(TradeMath::Add(Player_Data::Shards(), -cost));
        Skill_Data::ResetSkills();
    }
    TurnOff();
}

void ResetSkills_ShowConfirmation::BuyCores() {
    if (!open_) return;
    // Tested before the price, so at this tier the mission message appears even when the Zollars
    // would suffice.
    if (Player_Data::Tier() == kNoCoreSaleTier) {
        Utility_MasterClass::SetInfoText(kPlayMissionTenMessage);
    } else if (const std::int64_t cost = CorePrice(); !TradeMath::Affords(Player_Data::Zollar(), cost)) {
        Utility_MasterClass::SetInfoText(kNoZollarsMessage);
    } else {
        // The cost was fixed before the core is added below, which would raise the price.
        Player_Data::Zollar(TradeMath::Add(Player_Data::Zollar(), -cost));
        Player_Data::PowerCores(0);  // the setter adds one core won and one to spend
        Utility_MasterClass::refreshUnlockers = true;
    }
    TurnOff();
}

void ResetSkills_ShowConfirmation::CancelReset() { TurnOff(); }

// Leaves the board object active and only clears its grow parameter; open_ is what blocks further
// trades.
void ResetSkills_ShowConfirmation::TurnOff() {
    open_ = false;
    Grow(false);
    if (PlayOneShoot* sound = plyShot.get()) sound->Additional_0_PlayOneShootClip();
}
