#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

class DisplayScore_SinglePlayer;

// The health and armour bars, the low-health pulse of the damage panel and the fade to black that
// ends with the end panel. Sits on the health bar's slider.
class DisplayPlayerHealth : public engine::Behaviour {
public:
    static constexpr int kPulseBelow = 50;
    static constexpr float kPulseAlpha = 0.7f;

    static inline engine::Handle<DisplayPlayerHealth> Instance;

    engine::Handle<engine::Slider> healthBar;
    engine::Handle<engine::Slider> armorBar;
    // The armour skill's HUD object: once it is active the armour bar shows.
    engine::Handle<engine::GameObject> armorSkill;
    engine::Handle<engine::Image> damagePannel;
    bool deadEffectStart = false;
    float effectDuration = 0.0f;  // not used
    engine::Handle<DisplayScore_SinglePlayer> displayScoreSP;
    // The damage panel's working colour; its start value is set in the scene.
    engine::Color tempColor{0.0f, 0.0f, 0.0f, 0.0f};
    float pulsatingRate = 0.7f;

    const engine::MethodTable& methods() const override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The fade to black without a defeat (the end of a won mission).
    void OnDieEffect();
    // A red flash that the frame's fade takes down again.
    void OnDamageTaken();

    static void ResetStaticState() { Instance.Reset(); }

private:
    void FadeToBlackStep();
    void ShowPanel();
};
