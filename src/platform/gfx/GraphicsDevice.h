#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class RenderTexture;

// What the scene's components ask of the renderer outside the frame's own drawing.
// Absent in headless runs, where those requests do nothing.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    static GraphicsDevice* Current() { return current_; }

    // Draws the camera's view now, into its target texture or the frame.
    virtual void RenderCamera(Camera& camera) = 0;
    // The texture's pixels, bottom row first; false when it was never drawn.
    virtual bool ReadRenderTexture(const RenderTexture& texture, std::vector<std::uint8_t>& rgba) = 0;

protected:
    static void SetCurrent(GraphicsDevice* device) { current_ = device; }

private:
    static inline GraphicsDevice* current_ = nullptr;
};

}  // namespace engine
