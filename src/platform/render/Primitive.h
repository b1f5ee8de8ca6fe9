#pragma once

#include <string>

#include "platform/gfx/Mesh.h"
#include "platform/math/Color.h"

namespace engine {

class GameObject;

// A new object in the active scene showing a primitive shape in one colour: a MeshFilter
// with the shared primitive mesh and a MeshRenderer with a material of its own. No collider:
// the builder adds the one it wants.
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Color color = Color::white());

}  // namespace engine
