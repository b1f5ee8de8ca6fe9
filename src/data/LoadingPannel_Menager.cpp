/*
 * Shows the loading panel with its title and tip on request; each handle is checked separately, so
 * a missing part does not stop the others.
 */
#include "data/LoadingPannel_Menager.h"

#include "platform/core/GameObject.h"

void LoadingPannel_Menager::Awake() { Instance = this; }

// Hides the panel again if a text was set before this ran, so SetLoadingText has to come after it.
void LoadingPannel_Menager::Start() {
    if (panel) panel->SetActive(false);
    if (animator) animator->SetBool("Load", false);
}

void LoadingPannel_Menager::SetLoadingText(const std::string& textTitle, const std::string& textTips) {
    if (panel) panel->SetActive(true);
    if (animator) animator->SetBool("Load", true);
    if (titleText) titleText->text(textTitle);
    if (tipsText) tipsText->text(textTips);
}
