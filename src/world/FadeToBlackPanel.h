#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/FightCounterLines.h"

// An end panel that, once the end has come, fades the screen to black and then shows the fight's
// counters under its title.
class FadeToBlackPanel : public engine::Behaviour {
public:
    static constexpr float kFadeRate = 0.9f;
    static constexpr float kOpaque = 0.99f;

    engine::Handle<engine::Text> title;
    FightCounterLines counters;
    engine::Handle<engine::GameObject> score;
    engine::Handle<engine::Behaviour> enableClicking;
    engine::Handle<engine::Image> damagePannel;
    engine::Color tempColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool deadEffectStart = false;

    void Start() override;
    void Update() override;

    void DisplayScore();
    void LerpBlackDieEffect();

protected:
    virtual const char* Title() const = 0;
};
