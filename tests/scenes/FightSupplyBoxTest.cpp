#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightSceneFixture.h"
#include "combat/AddAmmoHealth.h"
#include "combat/LookAtPlayer.h"
#include "combat/WeaponChange_Script.h"
#include "combat/WeaponStatus.h"
#include "data/SceneNames.h"
#include "data/Utility_MasterClass.h"
#include "world/EndGameSinglePlayer.h"

namespace {

// A mission as the menu loads it: the first zombie its spawner sends, felled by a head shot while
// the held weapon is down to its last reserve round, drops the fight's supply box; shot, the box
// refills the reserve and mends the frontline base, and says so over itself.
class FightSupplyBoxTest : public FightSceneFixture {
protected:
    static Zombie_Manager_Script* FirstStanding() {
        for (engine::GameObject* root : engine::GameObject::FindGameObjectsWithTag(Zombie_Manager_Script::kRootTag)) {
            auto* zombie = root->GetComponent<Zombie_Manager_Script>();
            if (zombie != nullptr && !zombie->alreadyDown) return zombie;
        }
        return nullptr;
    }
};

TEST_F(FightSupplyBoxTest, AHeadShotOnTheLastReserveRoundDropsABoxThatRefillsAndMendsTheBaseAndShowsWhatItGave) {
    LoadFight(SceneNames::kSinglePlayer);
    Zombie_Manager_Script* zombie = nullptr;
    for (int second = 0; second < 30 && zombie == nullptr; ++second) {
        PlayFor(1.0f);
        zombie = FirstStanding();
    }
    ASSERT_NE(zombie, nullptr) << "no zombie came";
    ASSERT_EQ(engine::GameObject::FindWithTag(LookAtPlayer::kTag), nullptr);
    WeaponStatus* held = WeaponChange_Script::Instance->GetActiveWeapon();
    ASSERT_NE(held, nullptr);
    held->AmmoInStock(1);
    zombie->ZombiHeadShot();
    PlayFor(0.1f);
    engine::GameObject* target = engine::GameObject::FindWithTag(LookAtPlayer::kTag);
    ASSERT_NE(target, nullptr) << "the head shot dropped no supply box";

    auto* box = target->transform().parent()->gameObject().GetComponent<AddAmmoHealth>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->shootMetxt && box->ammo_text && box->baseHPtext) << "the box carries no texts";
    EXPECT_EQ(box->shootMetxt->text(), "Shoot me");

    EndGameSinglePlayer::baseHitPOints = Utility_MasterClass::baseHitpointsStart - AddAmmoHealth::BaseRepair() - 1;
    const int reserve = held->AmmoInStock();
    target->GetComponent<LookAtPlayer>()->GetBullets();
    EXPECT_EQ(held->AmmoInStock(), reserve + AddAmmoHealth::AmmoGiven());
    EXPECT_EQ(EndGameSinglePlayer::baseHitPOints, Utility_MasterClass::baseHitpointsStart - 1);
    // Over the box, the player reads what it gave.
    EXPECT_EQ(box->shootMetxt->text(), "");
    EXPECT_EQ(box->ammo_text->text(), "+ " + std::to_string(AddAmmoHealth::AmmoGiven()));
    EXPECT_EQ(box->baseHPtext->text(), "+ " + std::to_string(AddAmmoHealth::BaseRepair()));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
