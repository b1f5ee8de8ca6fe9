#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/FightCounterLines.h"

// The end panel of Lazy Mode: once the end has come the screen fades to black and the panel shows
// the fight's counters under "Overrun!!!!".
class DisplayScore_LazyMode : public engine::Behaviour {
public:
    static constexpr const char* kTitle = "Overrun!!!!";
    static constexpr float kFadeRate = 0.9f;
    static constexpr float kOpaque = 0.99f;

    static inline engine::Handle<DisplayScore_LazyMode> Instance;

    engine::Handle<engine::Text> title;
    FightCounterLines counters;
    engine::Handle<engine::GameObject> score;
    engine::Handle<engine::Behaviour> enableClicking;
    engine::Handle<engine::Image> damagePannel;
    engine::Color tempColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool deadEffectStart = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void DisplayScore();
    void LerpBlackDieEffect();

    static void ResetStaticState() { Instance.Reset(); }
};
