#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/gfx/Material.h"

namespace engine {

// Something drawn in the 3D view with one or more materials. The first material is the
// one the surface shows.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> value) { materials_ = std::move(value); ownsFirst_ = false; }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void sharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own copy of its first material, made on first use, so a change of
    // colour shows on this object alone.
    std::shared_ptr<Material> material();
    void material(std::shared_ptr<Material> value) { sharedMaterial(std::move(value)); }
    std::vector<std::shared_ptr<Material>> materials() const { return materials_; }
    void materials(std::vector<std::shared_ptr<Material>> value) { sharedMaterials(std::move(value)); }

    // Draw order among renderers of the same kind (sprites); higher draws later.
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int value) { sortingOrder_ = value; }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
    int sortingOrder_ = 0;
};

}  // namespace engine
