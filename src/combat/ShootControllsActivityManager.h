#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

// The object holding the fire, aim and reload buttons (tagged "UIShootControlls"): switches
// their images together and tells whether the controls are up.
class ShootControllsActivityManager : public engine::Behaviour {
public:
    static constexpr const char* kTag = "UIShootControlls";

    static inline engine::Handle<ShootControllsActivityManager> Instance;

    // Whether the controls' object is active in the scene; read by the weapon change buttons.
    bool readyToEngage = false;
    engine::Handle<engine::GameObject> shootButtonInteractable;
    engine::Handle<engine::GameObject> aimButtonInteractable;
    engine::Handle<engine::GameObject> reloadButtonInteractable;
    // Not used.
    bool isReloading = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The three buttons' images on or off (the firearms, while they reload).
    void EnableShootButton(bool onOff);

    static void ResetStaticState() { Instance.Reset(); }
};
