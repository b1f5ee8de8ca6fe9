/*
 * Checks how the health display turns the shared hit point and armour values into bars, a damage
 * panel and the end of a fight. A test builds a small HUD inside a loaded scene, writes the static
 * game data directly, and runs frames so the display can react before the result is read. The
 * damage flash and the die effect are started by calling their handlers. Fades get 600 frames, ten
 * seconds at the default step of 1/60, before their end state is checked.
 */
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "data/SceneNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace {

class DisplayPlayerHealthTest : public CombatFixture {
protected:
    // The health bar, the armour bar (hidden), the armour skill's object (hidden) and the damage
    // panel, with the end panel on it unless told otherwise.
    void Hud(bool withEndPanel = true) {
        Load(SceneNames::kSinglePlayer, [this, withEndPanel] {
            engine::GameObject* panelObject = engine::GameObject::Create("Damage Panel");
            panel = panelObject->AddComponent<engine::Image>();
            if (withEndPanel) {
                endPanel = panelObject->AddComponent<DisplayScore_SinglePlayer>();
                engine::GameObject* score = engine::GameObject::Create("Score");
                score->transform().SetParent(&panelObject->transform(), false);
                endPanel->score = score;
            }
            engine::GameObject* armourObject = engine::GameObject::Create("Armour Bar");
            armourBar = armourObject->AddComponent<engine::Slider>();
            armourBar->maxValue(100.0f);
            armourObject->SetActive(false);
            armourSkill = engine::GameObject::Create("Armour Skill");
            armourSkill->SetActive(false);
            engine::GameObject* bar = engine::GameObject::Create("Health Bar");
            healthBar = bar->AddComponent<engine::Slider>();
            healthBar->maxValue(150.0f);
            display = bar->AddComponent<DisplayPlayerHealth>();
            display->damagePannel = panel;
            display->armorBar = armourBar;
            display->armorSkill = armourSkill;
            display->tempColor = engine::Color{1.0f, 0.0f, 0.0f, 0.0f};
            // Panel and display start from the same red with zero alpha, so an alpha above zero
            // later on comes from an effect.
            panel->color(display->tempColor);
        });
    }
    // Frames until game time stands where the triangle wave of the pulse is at its top.
    void ToPulseTop() {
        // The wave rises for one pulsatingRate and falls for the next. With a rate of 1 the period
        // is 2 and the loop stops at the first frame from 0.98 on; a step of 1/60 is shorter than
        // the 0.02 margin, so it cannot jump over the top. Past the top the loop ends at once, so
        // call this while the wave rises.
        const float period = 2.0f * display->pulsatingRate;
        while (std::fmod(engine::Time::time(), period) < display->pulsatingRate - 0.02f) Frames(1);
    }

    // Filled by the builder that Hud passes to Load, so they are usable only after Hud; endPanel
    // stays unset after Hud(false).
    engine::Handle<DisplayPlayerHealth> display;
    engine::Handle<engine::Slider> healthBar;
    engine::Handle<engine::Slider> armourBar;
    engine::Handle<engine::GameObject> armourSkill;
    engine::Handle<engine::Image> panel;
    engine::Handle<DisplayScore_SinglePlayer> endPanel;
};

TEST_F(DisplayPlayerHealthTest, BarFollowsTheHitPointsUpToALevelThreeHeal) {
    Hud();
    Player_Data::_hitPoints = 150;
    Frames(1);
    EXPECT_EQ(healthBar->value(), 150.0f);
    Player_Data::_hitPoints = 73;
    Frames(1);
    EXPECT_EQ(healthBar->value(), 73.0f);
}

// The value 50 is tried at the top of the wave, where a pulse would show most; near the bottom a
// zero alpha would prove nothing. One frame later 49 is still close to the top, so its alpha must
// be clearly above zero.
TEST_F(DisplayPlayerHealthTest, PanelPulsesBelowFiftyOnly) {
    Hud();
    Player_Data::_hitPoints = 50;
    ToPulseTop();
    Frames(1);
    EXPECT_EQ(panel->color().a, 0.0f);
    Player_Data::_hitPoints = 49;
    Frames(1);
    EXPECT_GT(panel->color().a, 0.3f);
    EXPECT_FALSE(display->deadEffectStart);
}

// Armour of 80 alone leaves the bar hidden; the active skill object is what reveals it.
TEST_F(DisplayPlayerHealthTest, ArmourBarShowsOnceTheArmourSkillIsActive) {
    Hud();
    Utility_MasterClass::playerArmor = 80;
    Frames(1);
    EXPECT_FALSE(armourBar->gameObject().activeSelf());
    armourSkill->SetActive(true);
    Frames(1);
    EXPECT_TRUE(armourBar->gameObject().activeSelf());
    EXPECT_EQ(armourBar->value(), 80.0f);
}

// Hit points stay at 0 through the later frames, so timesShown still being 1 proves that defeat is
// announced once and not per frame.
TEST_F(DisplayPlayerHealthTest, DeathShowsDefeatOnceThenFadesToBlackAndShowsTheScore) {
    Hud();
    Frames(1);
    EXPECT_FALSE(endPanel->score->activeSelf());
    Player_Data::_hitPoints = 0;
    Frames(1);
    EXPECT_EQ(endPanel->timesShown, 1);
    EXPECT_FALSE(endPanel->shownAsVictory);
    EXPECT_TRUE(display->deadEffectStart);
    EXPECT_EQ(panel->color().r, 0.0f);
    Frames(600);
    EXPECT_EQ(endPanel->timesShown, 1);
    EXPECT_EQ(panel->color().a, 1.0f);
    EXPECT_TRUE(endPanel->score->activeSelf());
}

// The effect is started directly, without setting the hit points to 0, so fade and score must not
// depend on the defeat path.
TEST_F(DisplayPlayerHealthTest, DieEffectFadesToBlackWithoutDefeat) {
    Hud();
    Frames(1);
    display->OnDieEffect();
    Frames(600);
    EXPECT_EQ(endPanel->timesShown, 0);
    EXPECT_EQ(panel->color().a, 1.0f);
    EXPECT_EQ(panel->color().r, 0.0f);
    EXPECT_TRUE(endPanel->score->activeSelf());
}

// The last check is a bound of 0.01 and not zero, which leaves room for a fade that only
// approaches it.
TEST_F(DisplayPlayerHealthTest, DamageFlashFadesAway) {
    Hud();
    Frames(1);
    display->OnDamageTaken();
    EXPECT_EQ(display->tempColor.r, 225.0f);
    Frames(1);
    EXPECT_LT(panel->color().a, 0.9f);
    Frames(600);
    EXPECT_LT(panel->color().a, 0.01f);
}

// The value -5 shows that hit points below zero count as dead too.
TEST_F(DisplayPlayerHealthTest, DeathWithoutAnEndPanelStillFades) {
    Hud(false);
    Player_Data::_hitPoints = -5;
    Frames(600);
    EXPECT_TRUE(display->deadEffectStart);
    EXPECT_EQ(panel->color().a, 1.0f);
}

}  // namespace
