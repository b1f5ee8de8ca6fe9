#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/fx/SpriteRenderer.h"
#include "platform/gfx/Sprite.h"
#include "platform/render/Camera.h"

// On a scoped weapon's scope: shows one of the crosshairs the player owns inside the scope,
// cycles through them, and zooms the scope camera by the shown one.
class CrossHairSelector_OnWeapon : public engine::Behaviour {
public:
    std::vector<engine::SpritePtr> reticleMasterList;
    // The owned crosshairs, in the order of the record's list.
    std::vector<engine::SpritePtr> ownedReticles;
    engine::Handle<engine::Camera> scopeCamera;
    engine::Handle<engine::SpriteRenderer> reticleImageHOlderinScope;
    // Position of the shown crosshair in ownedReticles.
    int iterator = 0;

    const engine::MethodTable& methods() const override;
    void Start() override;

    // The next owned crosshair, from the last back to the first (the HUD slider's call).
    void ScrollThroughReticles();
    // The scope camera's zoom by a crosshair name's first letter: R 20, S 3, A 9.
    void ScopeFOV(const std::string& firstLeter);

private:
    void LoadOwnedReticles();
    void Show();
};
