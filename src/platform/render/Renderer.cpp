/*
 * Replaces the first material in the list, or hands out a private copy of it that is made once and
 * then reused.
 */
#include "platform/render/Renderer.h"

namespace engine {

void Renderer::sharedMaterial(std::shared_ptr<Material> value) {
    if (materials_.empty()) materials_.push_back(std::move(value));
    else materials_[0] = std::move(value);
    // The incoming material may be shared, so the next material() call copies it.
    ownsFirst_ = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) materials_.push_back(Material::Create());
    else if (!ownsFirst_ && materials_[0]) materials_[0] = std::make_shared<Material>(*materials_[0]);
    else if (!materials_[0]) materials_[0] = Material::Create();
    ownsFirst_ = true;
    return materials_[0];
}

}  // namespace engine
