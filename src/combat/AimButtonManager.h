#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

// The aim button: flips the aim flag at each press, and sets the view's zoom each frame for a
// weapon without a scope.
class AimButtonManager : public engine::Behaviour {
public:
    static constexpr float kAimFieldOfView = 40.0f;

    // Flips at every press; aimDownTheScope follows it.
    static inline bool aimButton = false;

    // Not used.
    engine::Handle<engine::Image> canvasReticleImage;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::GameObject* GetAimImage();
    void OnOffAimImageComponent(bool onOff);

    static void ResetStaticState() { aimButton = false; }
};
