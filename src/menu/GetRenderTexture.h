#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/gfx/RenderTexture.h"
#include "platform/gfx/Texture.h"
#include "platform/render/Camera.h"

// The colour-grid picture grabber: the key C renders cam once and saves the render texture its
// own object's material shows as a PNG, kFileName in outputFolder. The file is written whole
// through a temporary file beside it and a rename, so an older, longer picture leaves nothing
// behind and a failed write leaves the old one; a link, a folder or a device at that path is
// never replaced.
class GetRenderTexture : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "ColorGrid.png";

    engine::Handle<engine::Camera> cam;
    std::shared_ptr<engine::Texture> textureHolder;  // not used
    std::shared_ptr<engine::Texture> tempTexture;    // not used
    // The folder the scene gives for the picture; nothing is saved without one.
    std::string outputFolder;

    void Update() override;
    // Saves the picture; false (with the reason in the log) when it was not written.
    bool Capture();
    // A readable copy of what was last drawn into renTex, of its size.
    static std::shared_ptr<engine::Texture> GetTextureFromRenderTex(const engine::RenderTexture& renTex);
    // Where the picture goes, or empty without a folder.
    std::string OutputPath() const;

private:
    std::shared_ptr<engine::RenderTexture> ShownRenderTexture() const;
};
