#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class PlayOneShoot;

// A confirmation board of the menu's trades: the skill reset for Shards, a portal core for
// Zollars, or (with BuyShards beside it) the Shards packs. Every purchase on it closes it.
class ResetSkills_ShowConfirmation : public engine::Behaviour {
public:
    static constexpr const char* kGrowParameter = "Grow";
    static constexpr int kResetShardsPerCore = 10000;
    static constexpr int kZollarsPerCoreOwned = 100;
    // Cores are won up to tier 10; at tier 10 itself the shop sends the player to that mission.
    static constexpr int kNoCoreSaleTier = 10;
    static constexpr const char* kNoShardsMessage = "You don't have enough Shards, kindly bust some zombies.";
    static constexpr const char* kPlayMissionTenMessage = "You have to play the Mission 10 Gravenmoor first";
    static constexpr const char* kNoZollarsMessage = "You don't have enough Zollars, kindly contact the bank.";

    engine::Handle<engine::GameObject> confirmationBoard;
    engine::Handle<PlayOneShoot> plyShot;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Text> price;

    const engine::MethodTable& methods() const override;

    void EnableConfirmationBoard();
    void EnableBuyBoard();
    void EnableBuyShardsBoard();
    void GrowInfo();
    void GrowBuyInfo();
    void GrowBuyShards();
    void ResetSkills();
    void BuyCores();
    void CancelReset();
    void TurnOff();

    // Whether a purchase on the board counts: from its opening until it is turned off. A second
    // press while it folds away buys nothing more.
    bool IsOpen() const { return open_; }

    static std::int64_t ResetPrice();
    static std::int64_t CorePrice();

private:
    void Open();
    void Grow(bool on);
    void ShowPrice(std::int64_t value);

    bool open_ = false;
};
