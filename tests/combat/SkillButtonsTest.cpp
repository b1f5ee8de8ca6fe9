/*
 * Plays the skill buttons of a fight against the running scene and reads the results from objects
 * and shared game state. Each fixture or test sets tier and skill levels first, builds its buttons
 * inside SkillFight, then runs a frame so the components can start. After that a test calls the
 * button's method, or sends pointer events, and steps the game at 60 frames a second. Waits are
 * probed just before and just after they end. Player_Data, Skill_Data and Utility_MasterClass are
 * static, so what a test writes there is seen by the components without being passed to them.
 */
#include <gtest/gtest.h>

#include "SkillScene.h"
#include "combat/ActivateNuke.h"
#include "combat/BaricadePlacer.h"
#include "combat/BazookAShoot.h"
#include "combat/C4Activate.h"
#include "combat/C4_Timer.h"
#include "combat/HealTimer.h"
#include "combat/MeeleSkillHit.h"
#include "combat/NukeManager.h"
#include "combat/OnEnableArmor.h"
#include "combat/PlayerJump.h"
#include "combat/ThrowSupplySmoke.h"
#include "combat/ThrowC4.h"
#include "data/Player_Data.h"
#include "data/Skill_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/ui/Slider.h"
#include "scenes/BarricadePrefab.h"
#include "scenes/BazookaPrefab.h"
#include "scenes/C4ChargePrefab.h"
#include "scenes/MeleeWeaponPrefab.h"
#include "scenes/NukeCloudPrefab.h"
#include "scenes/PropPreviewPrefab.h"
#include "scenes/SupplySmokePrefab.h"
#include "support/CaseName.h"

namespace {

// The image and the button go on before T, so both are already on the object when the skill
// component is added. The tests read recharge.button without setting it, which means the component
// has to find it there.
template <class T>
T* Button(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    return object->AddComponent<T>();
}

class NukeButtonTest : public SkillScene {
protected:
    // The tier is written before the scene is built, so components that read it while starting see
    // the right one. The handles are filled inside the builder and are valid only once SkillFight
    // has run.
    void NukeFight(int tier) {
        Player_Data::Tier(tier);
        SkillFight([this] {
            engine::Instantiate(engine::Prefab(NukeCloudPrefab::kName));
            nuke = Button<ActivateNuke>("Nuke");
            standing[0] = Zombie({0.0f, 1.0f, 8.0f});
            standing[1] = Zombie({4.0f, 1.0f, 8.0f});
            fallen = Zombie({-4.0f, 1.0f, 8.0f});
        });
        // Marked down by hand, without a kill being counted. The strike must pass this zombie
        // over, or the kill count would come to three.
        fallen->alreadyDown = true;
    }
    bool Ready() { return nuke->recharge.button->interactable(); }

    engine::Handle<ActivateNuke> nuke;
    engine::Handle<Zombie_Manager_Script> standing[2];
    engine::Handle<Zombie_Manager_Script> fallen;
};

TEST_F(NukeButtonTest, WaitsSixtySecondsAfterItShowsAtAnyTierBelowTen) {
    NukeFight(3);
    // 59 s is 3540 frames and the next 1.1 s adds 66, so the two checks stand on either side of
    // the 60 s wait.
    Seconds(59.0f);
    EXPECT_FALSE(Ready());
    Seconds(1.1f);
    EXPECT_TRUE(Ready());
}

TEST_F(NukeButtonTest, KillsEveryStandingZombieOnceASecondLaterAndSkipsTheFallen) {
    NukeFight(3);
    Seconds(60.2f);
    nuke->ActivateNukeNow();
    EXPECT_TRUE(Utility_MasterClass::nukeActivated);
    EXPECT_TRUE(nuke->nukeHolder->nukeDoughnutUp->activeSelf());
    // 54 frames, then 12 more: the zombies are looked at 0.9 s and 1.1 s after the press, around
    // the one second the strike takes to land.
    Seconds(0.9f);
    EXPECT_FALSE(standing[0]->alreadyDown);
    Seconds(0.2f);
    EXPECT_TRUE(standing[0]->alreadyDown);
    EXPECT_TRUE(standing[1]->alreadyDown);
    EXPECT_EQ(Player_Data::KillCount(), 2);
    // Nuke kills also feed the head shot streak, one for each zombie that was standing.
    EXPECT_EQ(ScoringManager::consecutiveHeadshots, 2);
    EXPECT_FALSE(Ready());
}

TEST_F(NukeButtonTest, AtTierTenWithoutCriticalDamageOnlyTellsWhatItNeeds) {
    NukeFight(10);
    Seconds(60.2f);
    // Empties the message left over from the wait, so the one read after the press comes from the
    // press itself.
    TakeMessage();
    nuke->ActivateNukeNow();
    EXPECT_EQ(TakeMessage(), ActivateNuke::kNeedsCritical);
    EXPECT_FALSE(Utility_MasterClass::nukeActivated);
    // A refused press must not cost the recharge: the button stays ready for when critical damage
    // is on.
    EXPECT_TRUE(Ready());
    // Longer than the one second a real strike needs, so a zombie still standing proves that none
    // was started.
    Seconds(1.5f);
    EXPECT_FALSE(standing[0]->alreadyDown);
}

TEST_F(NukeButtonTest, AtTierTenTheReminderComesAtMostEveryTwoSecondsWhileCritical) {
    NukeFight(10);
    Utility_MasterClass::critical = true;
    int reminders = 0;
    // Steps single frames and takes the message after each, so that each reminder is counted once.
    // 66 × 60 is 3960 frames; the last reminder may fall just past them, hence the lower bound of
    // three.
    for (int frame = 0; frame < 66 * 60; ++frame) {
        Frames(1);
        if (TakeMessage() == ActivateNuke::kReminder) ++reminders;
    }
    // Ready at 60 s: reminders at 60, 62, 64 and 66 s at the latest.
    EXPECT_GE(reminders, 3);
    EXPECT_LE(reminders, 4);
}

TEST_F(NukeButtonTest, AFightStartsWithTheNukeUnfired) {
    // Stands for the flag left set by an earlier fight. No nuke button is built here, so the reset
    // must not depend on one.
    Utility_MasterClass::nukeActivated = true;
    Player_Data::Tier(3);
    SkillFight([] { engine::Instantiate(engine::Prefab(NukeCloudPrefab::kName)); });
    Frames(1);
    EXPECT_FALSE(Utility_MasterClass::nukeActivated);
}

TEST_F(NukeButtonTest, TheCloudRisesHangsTwentyFiveSecondsAndGoesBackDown) {
    Player_Data::Tier(3);
    engine::Handle<NukeManager> cloud;
    SkillFight([&cloud] {
        cloud = engine::Instantiate(engine::Prefab(NukeCloudPrefab::kName))->GetComponent<NukeManager>();
    });
    Frames(1);
    engine::GameObject& doughnut = *cloud->nukeDoughnutUp;
    EXPECT_FALSE(doughnut.activeSelf());
    EXPECT_EQ(doughnut.transform().position().y, 0.0f);
    // Showing the doughnut is what sets the cloud going; here it is done by hand, without the
    // button or its recharge.
    doughnut.SetActive(true);
    Seconds(2.0f);
    const float rising = doughnut.transform().position().y;
    EXPECT_GT(rising, 0.0f);
    EXPECT_TRUE(cloud->exploded);
    // At a rise rate of 0.6 the cloud is within a unit of the top after about 6.7 s.
    Seconds(5.0f);
    EXPECT_GE(doughnut.transform().position().y, cloud->nukeHeight - 1.0f);
    // Now 27 s after the start. With the top reached at about 6.7 s and 25 s of hanging, the cloud
    // is due to leave at about 31.7 s, so it must still show here and be gone at 37 s.
    Seconds(20.0f);
    EXPECT_TRUE(doughnut.activeSelf());
    Seconds(10.0f);
    EXPECT_FALSE(doughnut.activeSelf());
    // The height is read a frame after the cloud was found hidden, so that it has had time to
    // return to the ground for the next use.
    Frames(1);
    EXPECT_EQ(doughnut.transform().position().y, 0.0f);
}

class BazookaButtonTest : public SkillScene {
protected:
    // The face has no engine::Button: this skill works on pointer down and pointer up, which Press
    // and Release send straight to the component.
    void BazookaFight() {
        SkillFight([this] {
            engine::GameObject* face = engine::GameObject::Create("Bazooka Button");
            face->AddComponent<engine::Image>();
            bazooka = face->AddComponent<BazookAShoot>();
            bazooka->bazookA = engine::Prefab(BazookaPrefab::kLauncher);
        });
        Frames(1);
    }
    engine::Handle<BazookAShoot> bazooka;
};

TEST_F(BazookaButtonTest, AHeldPressFiresOneRocketOnTheFrameAfterTheRelease) {
    BazookaFight();
    Press(*bazooka);
    Frames(10);
    EXPECT_EQ(Count(BazookaPrefab::kLauncher), 1);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 0);
    Release(*bazooka);
    // The release only asks for the shot. The rocket is made in the next frame, so none may exist
    // yet.
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 0);
    Frames(1);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 1);
    Frames(60);
    EXPECT_EQ(Count(BazookaPrefab::kLauncher), 0);
    // While the skill recharges its image takes no pointer hits, which keeps a new press from
    // reaching it.
    EXPECT_FALSE(bazooka->recharge.image->raycastTarget());
}

TEST_F(BazookaButtonTest, APressAndReleaseInOneFrameStillFiresExactlyOneRocket) {
    BazookaFight();
    // No frame runs between the two events, so the component never sees the button as held. The
    // press must still be remembered until the next frame, and the later count makes sure it is
    // not used twice.
    Press(*bazooka);
    Release(*bazooka);
    Frames(1);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 1);
    Frames(30);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 1);
}

TEST_F(BazookaButtonTest, ARocketThatMeetsNothingIsGoneTenSecondsAfterItLeaves) {
    BazookaFight();
    // Tilts the launch point almost straight up, so the rocket hits neither the floor nor anything
    // else and only its lifetime can remove it.
    avatar.avatar->bazookASpawner->transform().localEulerAngles({-80.0f, 0.0f, 0.0f});
    Press(*bazooka);
    Release(*bazooka);
    Frames(1);
    ASSERT_EQ(Count(BazookaPrefab::kRocket), 1);
    // The two steps end at about 9.8 s and 10.2 s after the launch, on either side of the ten
    // second lifetime.
    Seconds(9.8f);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 1);
    Seconds(0.4f);
    EXPECT_EQ(Count(BazookaPrefab::kRocket), 0);
}

class PlacerButtonTest : public SkillScene {
protected:
    // Two prefabs are needed: baricadePlacer is the preview shown during the press, baricadeItself
    // the real barricade left behind on release.
    void PlacerFight() {
        SkillFight([this] {
            engine::GameObject* face = engine::GameObject::Create("Barricade Button");
            face->AddComponent<engine::Image>();
            placer = face->AddComponent<BaricadePlacer>();
            placer->baricadePlacer = engine::Prefab(PropPreviewPrefab::kBarricade);
            placer->baricadeItself = engine::Prefab(BarricadePrefab::kName);
        });
        Frames(1);
    }
    engine::Handle<BaricadePlacer> placer;
};

TEST_F(PlacerButtonTest, TheItemStandsWhereThePreviewStoodAndThePreviewGoesBackUnderTheFloor) {
    PlacerFight();
    ASSERT_TRUE(placer->bp);
    // The preview is made once at the start and parked out of sight; a press moves it instead of
    // creating another.
    EXPECT_EQ(placer->bp->transform().position(), placer->hidingPlace());
    Press(*placer);
    Frames(3);
    // The avatar stands at the origin unturned, so the placer point three units ahead of it is
    // also the world position.
    EXPECT_EQ(placer->bp->transform().position(), (engine::Vector3{0.0f, 0.0f, 3.0f}));
    Release(*placer);
    // No frame is run after the release: the barricade has to exist, and the preview to be parked
    // again, as soon as the event returns.
    engine::GameObject* wall = Named(BarricadePrefab::kName);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform().position(), (engine::Vector3{0.0f, 0.0f, 3.0f}));
    EXPECT_EQ(placer->bp->transform().position(), placer->hidingPlace());
    // 35 s is the barricade wait at level 0. It compares equal because no frame has counted it
    // down yet.
    EXPECT_FLOAT_EQ(placer->baricadeTimer, 35.0f);
    EXPECT_FALSE(placer->recharge.image->raycastTarget());
}

TEST_F(PlacerButtonTest, APressAndReleaseInOneFramePlacesAtThePlacerPointNotUnderTheFloor) {
    PlacerFight();
    Press(*placer);
    // The preview has had no frame to leave its hiding place, so copying its position would put
    // the barricade under the floor. The position has to come from the placer point.
    Release(*placer);
    engine::GameObject* wall = Named(BarricadePrefab::kName);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform().position(), (engine::Vector3{0.0f, 0.0f, 3.0f}));
}

class SmallSkillButtonTest : public SkillScene {};

TEST_F(SmallSkillButtonTest, TheFirstMeleePressAfterTheStartShowsASwingThatEndsHidden) {
    SkillFight([this] { MeleeWeaponPrefab::Attach(*avatar.avatar->mainPlayerCamera->transform().parent()); });
    Frames(1);
    ASSERT_TRUE(Meele_manager::Instance);
    // The weapon hides itself at the start but must have set Instance before that, since the
    // button reaches it only that way.
    EXPECT_FALSE(Meele_manager::Instance->gameObject().activeSelf());
    engine::GameObject* face = engine::GameObject::Create("Melee Button");
    auto* button = face->AddComponent<MeeleSkillHit>();
    Press(*button);
    Frames(2);
    EXPECT_TRUE(Meele_manager::Instance->gameObject().activeSelf());
    // The swing ends by hiding the weapon; the extra 0.1 s covers frame rounding. The second press
    // then shows that a weapon hidden by its own swing can be brought back.
    Seconds(MeleeWeaponPrefab::kSwingSeconds + 0.1f);
    EXPECT_FALSE(Meele_manager::Instance->gameObject().activeSelf());
    Press(*button);
    Frames(1);
    EXPECT_TRUE(Meele_manager::Instance->gameObject().activeSelf());
}

TEST_F(SmallSkillButtonTest, TheHealPackHealsByItsLevelAndRechargesOverItsWait) {
    // Level 3 gives 80 points of healing and a 12 s recharge, so 10 hit points become 90 and the
    // button returns between 11.9 s and 12.1 s.
    Skill_Data::_healthLevelDefault[0] = 3;
    engine::Handle<HealTimer> heal;
    SkillFight([&heal] { heal = Button<HealTimer>("Heal"); });
    Frames(1);
    Player_Data::_hitPoints = 10;
    heal->HealPlayer();
    EXPECT_EQ(Player_Data::_hitPoints, 90);
    EXPECT_FALSE(heal->recharge.button->interactable());
    Seconds(11.9f);
    EXPECT_FALSE(heal->recharge.button->interactable());
    Seconds(0.2f);
    EXPECT_TRUE(heal->recharge.button->interactable());
}

TEST_F(SmallSkillButtonTest, AfterADetonationTheThrowButtonWaitsTwentySecondsAtEveryLevel) {
    Skill_Data::_c4Default[0] = 3;
    engine::Handle<ThrowC4> thrower;
    engine::Handle<C4Activate> detonate;
    engine::Handle<Zombie_Manager_Script> near;
    SkillFight([&] {
        thrower = Button<ThrowC4>("C4 Throw");
        // The countdown sits on the throw button's own object, so it rests while that object is
        // hidden and starts when the detonation shows it again.
        thrower->gameObject().AddComponent<C4_Timer>();
        thrower->c4 = engine::Prefab(C4ChargePrefab::kName);
        detonate = Button<C4Activate>("C4 Detonate");
        // The two buttons hold each other's objects because only one shows at a time: throwing
        // swaps to the detonator, detonating swaps back.
        detonate->c4ThrowBtton = &thrower->gameObject();
        thrower->activateC4 = &detonate->gameObject();
        detonate->gameObject().SetActive(false);
        near = Zombie({2.0f, 1.0f, 3.0f});
    });
    Frames(1);
    thrower->ThrowNade();
    EXPECT_FALSE(thrower->gameObject().activeSelf());
    EXPECT_TRUE(detonate->gameObject().activeSelf());
    Seconds(1.0f);
    detonate->C4ActivateClicked();
    EXPECT_TRUE(near->alreadyDown);
    EXPECT_FALSE(detonate->gameObject().activeSelf());
    // An assertion, since the timer checks below mean nothing on an inactive object, whose
    // countdown does not run.
    ASSERT_TRUE(thrower->gameObject().activeSelf());
    auto* timer = thrower->GetComponent<C4_Timer>();
    EXPECT_FLOAT_EQ(timer->C4Timer, 20.0f);
    // At level 3 the fill spans only the last 6 s of the 20. After 13.9 s there are 6.1 s left, so
    // the fill is still exactly empty; 6.2 s later the whole wait is over.
    Seconds(13.9f);
    EXPECT_FLOAT_EQ(timer->recharge.image->fillAmount(), 0.0f);
    EXPECT_FALSE(timer->recharge.button->interactable());
    Seconds(6.2f);
    EXPECT_TRUE(timer->recharge.button->interactable());
}

TEST_F(SmallSkillButtonTest, DetonatingWithTheChargeGoneStillBringsTheThrowButtonBack) {
    engine::Handle<ThrowC4> thrower;
    engine::Handle<C4Activate> detonate;
    SkillFight([&] {
        thrower = Button<ThrowC4>("C4 Throw");
        thrower->gameObject().AddComponent<C4_Timer>();
        detonate = Button<C4Activate>("C4 Detonate");
        detonate->c4ThrowBtton = &thrower->gameObject();
        // The state after a throw, set by hand: the throw button is hidden, but no charge exists
        // for the detonator to find. The player would lose the skill if the button did not come
        // back.
        thrower->gameObject().SetActive(false);
    });
    Frames(1);
    detonate->C4ActivateClicked();
    EXPECT_TRUE(thrower->gameObject().activeSelf());
    EXPECT_FALSE(detonate->gameObject().activeSelf());
}

TEST_F(SmallSkillButtonTest, TheJumpButtonWorksOnlyWithinThreeUnitsOfTheGround) {
    engine::Handle<PlayerJump> jump;
    SkillFight([&jump] { jump = Button<PlayerJump>("Jump"); });
    Frames(1);
    EXPECT_TRUE(jump->buttonJump->interactable());
    avatar.avatar->transform().position({0.0f, 3.5f, 0.0f});
    Frames(1);
    EXPECT_FALSE(jump->buttonJump->interactable());
    // Back on the ground, with a frame for the button to notice before the jump is asked for.
    avatar.avatar->transform().position({0.0f, 0.0f, 0.0f});
    Frames(1);
    jump->PlayerJumpUp();
    // The push becomes velocity only when physics steps, so the body is read two frames later. The
    // bound only checks for a clear upward movement.
    Frames(2);
    EXPECT_GT(avatar.body->velocity().y, 1.0f);
}

TEST_F(SmallSkillButtonTest, TheSupplySmokeShowsFromTheStartAndHidesTwentySecondsAfterAThrow) {
    engine::Handle<ThrowSupplySmoke> smoke;
    SkillFight([&smoke] {
        smoke = Button<ThrowSupplySmoke>("Supply Smoke");
        smoke->throwSmokeButton = smoke->GetComponent<engine::Button>();
        smoke->throwSmokeImage = smoke->GetComponent<engine::Image>();
        smoke->supplySmoke = engine::Prefab(SupplySmokePrefab::kName);
    });
    engine::GameObject* throwPoint = engine::GameObject::FindWithTag(ThrowGranade::kSpawnTag);
    ASSERT_NE(throwPoint, nullptr);
    // The throw point belongs to the scene that SkillFight builds, so it is looked up by tag and
    // wired before the first frame.
    smoke->granadeSpawn = &throwPoint->transform();
    Frames(1);
    EXPECT_TRUE(smoke->throwSmokeImage->enabled());
    smoke->ThrowSupply();
    EXPECT_EQ(Count(SupplySmokePrefab::kName), 1);
    Seconds(19.9f);
    // The button is away during the 20 s after the throw and returns when they are over. Image and
    // button are switched off as components, which is why enabled is read and not activeSelf.
    EXPECT_FALSE(smoke->throwSmokeImage->enabled());
    EXPECT_FALSE(smoke->throwSmokeButton->enabled());
    Seconds(0.2f);
    EXPECT_TRUE(smoke->throwSmokeImage->enabled());
}

// Armour as the bar shows it, which follows the game-wide armour each frame.
struct ArmorCase {
    const char* name;
    int level;
    int tier;
    float seconds;
    // Armour expected at the end, counted from the level's maximum less the hit of 10.
    int armor;
};

class ArmorSkillTest : public SkillScene, public ::testing::WithParamInterface<ArmorCase> {};

// At level 3 the maximum is 160 and the hit leaves 150. Tier 4 adds 4 at 5, 10 and 15 s, giving
// 154, 158 and 162; as 162 is past the maximum, nothing is added at 20 s. The last gain is not cut
// to 160. At level 2 the maximum is 140 and the 130 left by the hit stays.
TEST_P(ArmorSkillTest, MendsItselfOnlyAtLevelThreeByTheTierEveryFiveQuietSeconds) {
    const ArmorCase& c = GetParam();
    Skill_Data::_armorHitpointsDefault[0] = c.level;
    Player_Data::Tier(c.tier);
    engine::Handle<engine::Slider> bar;
    SkillFight([&bar] {
        engine::GameObject* hud = engine::GameObject::Create("Armor Bar");
        bar = hud->AddComponent<engine::Slider>();
        engine::GameObject* skill = engine::GameObject::Create("Armor");
        // Inactive while the component is added, so that it is enabled only once its bar has been
        // assigned.
        skill->SetActive(false);
        skill->AddComponent<OnEnableArmor>()->armor = bar;
        skill->SetActive(true);
    });
    // A hit takes the armour below its maximum.
    Utility_MasterClass::playerArmor -= 10;
    const int frames = static_cast<int>(c.seconds * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        // This scene has no HUD to move the bar, so the loop does it before each frame. A stale
        // bar would show the component an armour that no longer holds.
        bar->value(static_cast<float>(Utility_MasterClass::playerArmor));
        Frames(1);
    }
    EXPECT_EQ(Utility_MasterClass::playerArmor, c.armor);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArmorSkillTest,
                         ::testing::Values(ArmorCase{"LevelTwoNeverMends", 2, 4, 20.0f, 130},
                                           ArmorCase{"LevelThreeWaitsFiveSeconds", 3, 4, 4.5f, 150},
                                           ArmorCase{"LevelThreeGainsTheTierAfterFiveSeconds", 3, 4, 5.5f, 154},
                                           ArmorCase{"LevelThreeGoesOnUntilPastTheMaximum", 3, 4, 20.0f, 162}),
                         CaseName());

}  // namespace
