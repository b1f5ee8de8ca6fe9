/*
 * Loads the fight HUD and the player's rig into one scene, then checks the skill tree by its
 * children and by presses at fixed screen points. Each test calls Fight first, because that is
 * what registers the prefabs, loads the scene and fills `tree`. Presses all use finger 1 and need
 * frames run after them before their effect is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Meele_manager.h"
#include "combat/ViewFixture.h"
#include "data/Player_Data.h"
#include "scenes/FightHud.h"
#include "scenes/PlayerRigPrefab.h"
#include "scenes/SkillPrefabs.h"
#include "scenes/SkillTreeHud.h"

namespace {

// The fight HUD's skill tree with the player's rig, pressed where docs/controls.md says.
class SkillTreeHudTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        Meele_manager::ResetStaticState();
    }
    void TearDown() override {
        ViewFixture::TearDown();
        // Comes after the base teardown, so nothing that teardown runs can leave static state
        // behind for the next test.
        Meele_manager::ResetStaticState();
    }
    void Fight() {
        PlayerRigPrefab::Register();
        FightHud::Register();
        SkillPrefabs::Register();
        engine::SceneManager::RegisterScene("_SkillTreeHudTest", [](engine::Scene&) {
            engine::Instantiate(engine::Prefab(PlayerRigPrefab::kName));
            engine::Instantiate(engine::Prefab(FightHud::kPrefabName));
        });
        ASSERT_TRUE(runtime->LoadSceneNow("_SkillTreeHudTest"));
        tree = engine::GameObject::FindWithTag(SkillTreeHud::kTreeTag);
        ASSERT_NE(tree, nullptr);
    }
    void Tap(float x, float y) {
        // Press and release land in separate frames, so the HUD gets a frame with the finger down.
        Down(1, x, y);
        Frames(1);
        Up(1, x, y);
        Frames(1);
    }
    engine::GameObject* tree = nullptr;
};

TEST_F(SkillTreeHudTest, TheTreeHoldsTheElevenSkillsInTheUnlockOrderAllHiddenAtTheStart) {
    Fight();
    // Fatal on a mismatch, because the loop uses the child index to read kSkillNames.
    ASSERT_EQ(tree->childCount(), SkillTreeHud::kSkillCount);
    for (int i = 0; i < tree->childCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tree->child(i)->name(), SkillTreeHud::kSkillNames[i]);
        EXPECT_FALSE(tree->child(i)->activeSelf());
    }
    EXPECT_NE(engine::GameObject::Find("Supply Smoke"), nullptr);
    EXPECT_EQ(engine::GameObject::CountWithTag("GrenadeSpawn"), 1);
    EXPECT_TRUE(Meele_manager::Instance);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(SkillTreeHudTest, GrantedButtonsAnswerWhereTheControlsPageSaysTheySit) {
    Fight();
    SkillTreeHud::GrantAll(*tree);
    Frames(2);
    Player_Data::_hitPoints = 20;
    Tap(60.0f, 573.0f);
    // The first tap heals by 50: 20 + 50 = 70.
    EXPECT_EQ(Player_Data::_hitPoints, 70);
    Tap(140.0f, 493.0f);
    EXPECT_NE(engine::GameObject::Find("Grenade"), nullptr);
    // Held rather than tapped, since the melee object is checked while the finger is still down.
    Down(1, 60.0f, 493.0f);
    Frames(1);
    EXPECT_TRUE(Meele_manager::Instance->gameObject().activeSelf());
    Up(1, 60.0f, 493.0f);
    Frames(1);
    Tap(220.0f, 333.0f);
    EXPECT_NE(engine::GameObject::Find("SupplySmoke"), nullptr);
    Tap(220.0f, 493.0f);
    EXPECT_NE(engine::GameObject::Find("C4Charge"), nullptr);
    EXPECT_TRUE(engine::GameObject::Find("C4 Detonate") != nullptr);
}

}  // namespace
