#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {

// How a surface looks: a colour, optionally a texture (tinted by the colour), lit or not.
// Shared between renderers; Renderer::material() makes a renderer its own copy.
class Material {
public:
    explicit Material(Color color = Color::white()) : color_(color) {}
    static std::shared_ptr<Material> Create(Color color = Color::white()) {
        return std::make_shared<Material>(color);
    }

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    Color color() const { return color_; }
    void color(Color value) { color_ = value; }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void mainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }
    Vector2 mainTextureScale() const { return textureScale_; }
    void mainTextureScale(Vector2 value) { textureScale_ = value; }
    Vector2 mainTextureOffset() const { return textureOffset_; }
    void mainTextureOffset(Vector2 value) { textureOffset_ = value; }
    // Unlit surfaces show their colour as it is (screens, glowing parts, muzzle flashes).
    bool unlit() const { return unlit_; }
    void unlit(bool value) { unlit_ = value; }
    // Added to the lit colour, for a glow that shows in the dark and through fog.
    Color emission() const { return emission_; }
    void emission(Color value) { emission_ = value; }
    bool transparent() const { return color_.a < 0.999f; }

private:
    std::string name_;
    Color color_;
    std::shared_ptr<Texture> mainTexture_;
    Vector2 textureScale_{1.0f, 1.0f};
    Vector2 textureOffset_{0.0f, 0.0f};
    bool unlit_ = false;
    Color emission_ = Color::clear();
};

}  // namespace engine
