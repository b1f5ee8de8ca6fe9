/*
 * Declares the behaviour that hands a shared material to its ground plane's mesh.
 */
#pragma once

#include <memory>

#include "combat/OnceWarning.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/gfx/Material.h"

// Gives a start area's ground the field's material.
class SetMaterial : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> plane;

    void SetGroundMaterial(std::shared_ptr<engine::Material> mat);

private:
    // Held per object, so each area has its own warning state.
    OnceWarning missing_;
};
