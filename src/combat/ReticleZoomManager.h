#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Sprite.h"
#include "platform/render/Camera.h"

// Zooms the scope camera beside it by its reticle's first letter, once at start: R 10, S 4,
// A 9. Never on a scope camera that a reticle selector serves: the later start would win.
class ReticleZoomManager : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> scopeCamera;
    engine::SpritePtr reticle;

    void Start() override;
};
