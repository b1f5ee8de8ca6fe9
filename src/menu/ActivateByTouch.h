#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class PlayOneShoot;

// The on-screen action button: every press flips a toggle that the gaze selector compares with its copy.
class ActivateByTouch : public engine::Behaviour {
public:
    // Outlives scenes, so a selector never mistakes a new scene for a press.
    static inline bool activatedChangedState = false;
    // The click sound, played in the menu only.
    engine::Handle<PlayOneShoot> plyShot;

    void OnPointerDown(const engine::PointerEventData& eventData) override;

    static void ResetStaticState() { activatedChangedState = false; }
};
