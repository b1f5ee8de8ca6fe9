#pragma once

#include "platform/render/Renderer.h"

namespace engine {

// Draws the object's MeshFilter mesh with its first material.
class MeshRenderer : public Renderer {};

}  // namespace engine
