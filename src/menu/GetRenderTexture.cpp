/*
 * Saves the render texture shown on this object's material as a PNG when C is pressed. Capture
 * settles the path and the texture first and renders the camera only when it has both; it then
 * reads the pixels back and passes them to the PNG writer. A missing folder, a missing texture or
 * a failed write is logged and returns false, while a missing camera only brings a warning.
 */
#include "menu/GetRenderTexture.h"

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/gfx/PngWriter.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

void GetRenderTexture::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) Capture();
}

std::string GetRenderTexture::OutputPath() const {
    // Capture takes the empty string as a refusal. Without this test the path would be the bare
    // file name, and the picture would land in the working directory.
    if (outputFolder.empty()) return {};
    return (std::filesystem::path(outputFolder) / kFileName).string();
}

std::shared_ptr<engine::RenderTexture> GetRenderTexture::ShownRenderTexture() const {
    auto* renderer = GetComponent<engine::Renderer>();
    const std::shared_ptr<engine::Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return nullptr;
    // The cast gives null both for no texture and for one of another kind, so Capture treats the
    // two alike.
    return std::dynamic_pointer_cast<engine::RenderTexture>(material->mainTexture());
}

std::shared_ptr<engine::Texture> GetRenderTexture::GetTextureFromRenderTex(const engine::RenderTexture& renTex) {
    return renTex.ReadPixels();
}

bool GetRenderTexture::Capture() {
    const std::string path = OutputPath();
    if (path.empty()) {
        engine::Log::Warning("The picture grabber on " + gameObject().name() + " has no folder to save into");
        return false;
    }
    const std::shared_ptr<engine::RenderTexture> shown = ShownRenderTexture();
    if (!shown) {
        engine::Log::Warning("The picture grabber on " + gameObject().name() +
                             " shows no render texture on its material; nothing is saved");
        return false;
    }
    // Rendering must come before the read below, or the file would hold the previous picture. It
    // is fresh only if cam draws into the texture found above.
    if (cam) cam->Render();
    else engine::Log::Warning("The picture grabber on " + gameObject().name() + " has no camera; it saves the last picture drawn");
    // The copy lives only for this call.
    const std::shared_ptr<engine::Texture> picture = GetTextureFromRenderTex(*shown);
    std::string error;
    if (!engine::PngWriter::Write(path, picture->width(), picture->height(), picture->rawPixels(), true, error)) {
        engine::Log::Error("Colour-grid picture not saved: " + error);
        return false;
    }
    engine::Log::Info("Colour-grid picture saved to " + path);
    return true;
}
