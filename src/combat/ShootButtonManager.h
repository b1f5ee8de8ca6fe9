#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace engine {
class GameObject;
}

// The fire button: turns its presses into the two flags every firearm reads.
class ShootButtonManager : public engine::Behaviour {
public:
    // Flips at every press: semi-automatic weapons fire once per change.
    static inline bool shootButton = false;
    // True while the button is held: automatic weapons fire while it is.
    static inline bool pressedDown = false;

    // Not used.
    engine::Handle<engine::Behaviour> glockShoot;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // The button's own object; its image switched on or off (the training area's calls).
    engine::GameObject* GetShootImage();
    void OnOffShootImageComponent(bool onOff);

    static void ResetStaticState() {
        shootButton = false;
        pressedDown = false;
    }
};
