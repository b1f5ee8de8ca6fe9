#pragma once

#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/math/Color.h"
#include "platform/render/gl/GlBatch.h"
#include "platform/render/gl/GpuResources.h"

namespace engine {

// Lines of text into a batch, through the font's atlas for the size.
class TextDrawer {
public:
    TextDrawer(GlBatch& batch, GpuResources& resources) : batch_(batch), resources_(resources) {}
    // The pen starts at (x, baseline), y growing downwards.
    void Line(Font& font, std::string_view utf8, int pixelSize, float x, float baseline, Color color);

private:
    GlBatch& batch_;
    GpuResources& resources_;
    std::vector<Font::Quad> quads_;
};

}  // namespace engine
