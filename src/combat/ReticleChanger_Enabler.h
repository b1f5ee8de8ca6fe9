#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"
#include "platform/ui/Slider.h"

// The HUD's reticle slider: shown while a scoped weapon aims down its scope; pushed to its full
// value it changes the scope's reticle once, then drains and can be used again.
// It sits on an always-active parent of the slider: hiding the slider must not stop its frames.
class ReticleChanger_Enabler : public engine::Behaviour {
public:
    // The weapon holder (tagged "PlayerWeaponChanger").
    engine::Handle<engine::GameObject> activeWeapon;
    engine::Handle<engine::Slider> reticleChanger;
    // Not used.
    std::vector<engine::SpritePtr> reticleList;
    engine::Handle<engine::AudioSource> clip;
    bool changedReticle = false;
    // How fast the slider drains, in values per second.
    float speed = 4.0f;

    void Start() override;
    void Update() override;

private:
    void ChangeReticle();
    bool warnedNoSlider_ = false;
};
