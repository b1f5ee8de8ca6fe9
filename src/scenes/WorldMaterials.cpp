/*
 * Makes two parallel sets of named ground materials, one colour per world, and hands out each as a
 * list that lives for the rest of the program.
 */
#include "scenes/WorldMaterials.h"

namespace {
std::shared_ptr<engine::Material> Ground(const char* name, engine::Color color) {
    auto material = engine::Material::Create(color);
    material->name(name);
    return material;
}
}  // namespace

const std::vector<std::shared_ptr<engine::Material>>& WorldMaterials::All() {
    // Built on the first call only; later calls return the same shared materials, so changing one
    // changes it wherever it is used.
    static const std::vector<std::shared_ptr<engine::Material>> materials{
        Ground("Battlefield_Mud", {0.34f, 0.27f, 0.19f}),  // world 0 (and 4 outside Lazy Mode)
        Ground("Forest_Grass", {0.22f, 0.36f, 0.17f}),
        Ground("Houses_Paving", {0.46f, 0.45f, 0.42f}),
        Ground("Ruins_Dust", {0.60f, 0.53f, 0.40f}),
        Ground("Moor_Heather", {0.33f, 0.25f, 0.30f}),
    };
    return materials;
}

// Keeps All's order and length, so one index means the same world in both: 1 is Forest_Grass there
// and Forest_Straw here.
const std::vector<std::shared_ptr<engine::Material>>& WorldMaterials::Pale() {
    static const std::vector<std::shared_ptr<engine::Material>> materials{
        Ground("Battlefield_DriedMud", {0.62f, 0.55f, 0.45f}),
        Ground("Forest_Straw", {0.68f, 0.64f, 0.44f}),
        Ground("Houses_WhitePaving", {0.66f, 0.66f, 0.63f}),
        Ground("Ruins_Chalk", {0.74f, 0.68f, 0.56f}),
        Ground("Moor_Frost", {0.64f, 0.60f, 0.66f}),
    };
    return materials;
}
