/*
 * Finds a program's fog uniforms and fills them from RenderSettings.
 */
#include "platform/render/gl/FogUniforms.h"

#include "platform/render/RenderSettings.h"

namespace engine {

void FogUniforms::Locate(const GlProgram& program) {
    mode_ = program.Location("uFogMode");
    params_ = program.Location("uFogParams");
}

void FogUniforms::Upload() const {
    int mode = 0;
    // Mode 0 means no fog, so the enum moves up by one: a value of 0 is sent as 1.
    if (RenderSettings::fog()) mode = 1 + static_cast<int>(RenderSettings::fogMode());
    glUniform1i(mode_, mode);
    glUniform3f(params_, RenderSettings::fogStartDistance(), RenderSettings::fogEndDistance(),
                RenderSettings::fogDensity());
}

}  // namespace engine
