#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// The menu's loading panel: a title and a tip while a fight scene loads.
class LoadingPannel_Menager : public engine::Behaviour {
public:
    // The panel that registered itself last.
    static inline engine::Handle<LoadingPannel_Menager> Instance;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> tipsText;

    void Awake() override;
    void Start() override;
    void SetLoadingText(const std::string& textTitle, const std::string& textTips);
};
