/*
 * Applies a zoom once at start to a camera found through its parent, passing the reticle's name
 * along.
 */
#include "combat/ReticleZoomManager.h"

#include "combat/ScopeZoom.h"
#include "platform/core/GameObject.h"

void ReticleZoomManager::Start() {
    engine::GameObject* parent = gameObject().parentObject();
    scopeCamera = parent != nullptr ? parent->GetComponentInChildren<engine::Camera>() : nullptr;
    if (reticle) ScopeZoom::Apply(scopeCamera.get(), reticle->name(), ScopeZoom::kZoomManager);
}
