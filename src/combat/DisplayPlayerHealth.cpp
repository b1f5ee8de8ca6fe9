/*
 * Copies hit points and armour to their bars each frame and drives one colour, tempColor, through
 * pulse, damage flash and fade to black. OnDamageTaken and OnDieEffect just set fields, and Update
 * draws the result. Once deadEffectStart is set, the pulse stops and the fade takes over the
 * panel.
 */
#include "combat/DisplayPlayerHealth.h"

#include "data/Player_Data.h"
#include "data/Utility_MasterClass.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "world/DisplayScore_SinglePlayer.h"

const engine::MethodTable& DisplayPlayerHealth::methods() const {
    static const auto table = engine::MethodTable::Of<DisplayPlayerHealth>({
        {"OnDieEffect", &DisplayPlayerHealth::OnDieEffect},
        {"OnDamageTaken", &DisplayPlayerHealth::OnDamageTaken},
    });
    return table;
}

void DisplayPlayerHealth::Awake() { Instance = this; }

void DisplayPlayerHealth::Start() {
    deadEffectStart = false;
    if (!healthBar) healthBar = GetComponent<engine::Slider>();
    if (damagePannel) displayScoreSP = damagePannel->GetComponent<DisplayScore_SinglePlayer>();
    if (!damagePannel) engine::Log::Warning("DisplayPlayerHealth: no damage panel; no pulse and no fade");
}

void DisplayPlayerHealth::Update() {
    const int hitPoints = Player_Data::_hitPoints;
    if (healthBar) healthBar->value(static_cast<float>(hitPoints));

    if (hitPoints < kPulseBelow && !deadEffectStart) {
        // pulsatingRate is the height of the wave and so also its length: at 0.7 the weight climbs
        // from 0 to 0.7 in 0.7 s and falls back in the next 0.7 s.
        const float wave = engine::Mathf::PingPong(engine::Time::time(), pulsatingRate);
        tempColor.a = engine::Mathf::Lerp(tempColor.a, kPulseAlpha, wave);
        ShowPanel();
    }
    if (armorSkill && armorSkill->activeInHierarchy() && armorBar) {
        armorBar->gameObject().SetActive(true);
        armorBar->value(static_cast<float>(Utility_MasterClass::playerArmor));
    }
    if (hitPoints <= 0 && !deadEffectStart) {
        // Lazy Mode's panel is another kind: nothing to show here then.
        if (displayScoreSP) displayScoreSP->DisplayScore(false);
        // Alpha restarts at 0 so the fade runs its full course. The flag set below keeps this
        // block from resetting it on later frames.
        tempColor.a = 0.0f;
        tempColor.r = 0.0f;
        deadEffectStart = true;
    }
    if (deadEffectStart) {
        FadeToBlackStep();
    } else if (tempColor.a > 0.0f) {
        // A flash at 0.9 falls to 0.864 after a 0.02 s frame.
        tempColor.a = engine::Mathf::Lerp(tempColor.a, 0.0f, 2.0f * engine::Time::deltaTime());
        ShowPanel();
    }
}

void DisplayPlayerHealth::OnDieEffect() {
    // Alpha stays as it is, so the fade continues from any pulse or flash then showing.
    tempColor.r = 0.0f;
    deadEffectStart = true;
}

void DisplayPlayerHealth::OnDamageTaken() {
    // Colour channels run 0 to 1: 225 shows full red once drawn.
    tempColor.r = 225.0f;
    tempColor.a = 0.9f;
}

void DisplayPlayerHealth::FadeToBlackStep() {
    // Each step closes a share of the remaining gap and would creep towards 1, so 0.99 counts as
    // black.
    if (tempColor.a < 0.99f) {
        tempColor.a = engine::Mathf::Lerp(tempColor.a, 1.0f, engine::Time::deltaTime() * 0.9f);
        ShowPanel();
        return;
    }
    tempColor.a = 1.0f;
    ShowPanel();
    if (displayScoreSP && displayScoreSP->score) displayScoreSP->score->SetActive(true);
}

void DisplayPlayerHealth::ShowPanel() {
    if (damagePannel) damagePannel->color(tempColor);
}
