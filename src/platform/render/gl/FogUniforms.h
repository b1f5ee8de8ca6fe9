#pragma once

#include "platform/render/gl/GlProgram.h"

namespace engine {

// Where a program joined with the shared fog function reads the scene's fog.
class FogUniforms {
public:
    void Locate(const GlProgram& program);
    // The scene's fog now; the program is in use.
    void Upload() const;

private:
    GLint mode_ = -1;
    GLint params_ = -1;
};

}  // namespace engine
