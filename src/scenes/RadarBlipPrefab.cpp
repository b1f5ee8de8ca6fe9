/*
 * Registers and builds the blip template, a sphere flattened into a disc and put on the blip
 * layer.
 */
#include "scenes/RadarBlipPrefab.h"

#include "combat/RadarPoint_Script.h"
#include "platform/core/Engine.h"
#include "platform/render/Primitive.h"
#include "scenes/PlayerRigPrefab.h"

namespace {
// Big enough to read on a radar that shows 80 units across.
constexpr float kBlipSize = 2.5f;
}  // namespace

void RadarBlipPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* RadarBlipPrefab::Build() {
    engine::GameObject* blip = engine::CreatePrimitive(engine::PrimitiveType::Sphere, kName, {0.9f, 0.1f, 0.1f, 1.0f});
    blip->layer(PlayerRigPrefab::kBlipLayer);
    // Flat in height and wide on the ground plane, for a view from above; 2.5 of 80 units is about
    // a thirty-second of the radar's width.
    blip->transform().localScale({kBlipSize, 0.1f, kBlipSize});
    blip->AddComponent<RadarPoint_Script>();
    return blip;
}
