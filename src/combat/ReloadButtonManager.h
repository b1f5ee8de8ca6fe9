#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class WeaponStatus;

// The reload button: asks the held weapon for a reload.
class ReloadButtonManager : public engine::Behaviour {
public:
    static constexpr int kSniperId = 6;

    // Cleared on release, never set.
    static inline bool pressedDownReload = false;

    // The weapon found at the last press; null when none was held.
    engine::Handle<engine::GameObject> activeWeapon;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    engine::GameObject* GetReloadImage();
    void OnOffReloadImageComponent(bool onOff);

    static void ResetStaticState() { pressedDownReload = false; }

private:
    // The first child of the last active slot of the holder that holds a weapon.
    static engine::GameObject* FindHeldWeapon();
};
