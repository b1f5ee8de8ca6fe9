/*
 * Assembles the dynamite as one object whose root carries the collider, the button and the logic,
 * while the sticks and the band are only its look. Pressing the button calls
 * ParentDynamiteToPlayer on the DynamiteManager, found by name.
 */
#include "scenes/DynamitePrefab.h"

#include "menu/DisplayInfoText.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "scenes/SkillPrefabKit.h"
#include "world/DynamiteManager.h"
#include "world/PlantDynamiteToPortal.h"

namespace {
constexpr engine::Color kStick{0.85f, 0.1f, 0.08f, 1.0f};
constexpr engine::Color kBand{0.15f, 0.12f, 0.1f, 1.0f};
}  // namespace

engine::GameObject* DynamitePrefab::Build(engine::Vector3 position) {
    engine::GameObject* dynamite = engine::GameObject::Create("Dynamite");
    dynamite->tag(PlantDynamiteToPortal::kDynamiteTag);
    dynamite->transform().position(position);
    for (int i = 0; i < 3; ++i) {
        // Gives x = -0.12, 0 and 0.12, so sticks 0.11 wide stand 0.01 apart.
        const float x = (static_cast<float>(i) - 1.0f) * 0.12f;
        SkillPrefabKit::Shape(&dynamite->transform(), engine::PrimitiveType::Cylinder, "Stick", kStick,
                              {x, 0.0f, 0.0f}, {0.11f, 0.22f, 0.11f});
    }
    // Wider and deeper than the row of sticks, so the band shows on the outside.
    SkillPrefabKit::Shape(&dynamite->transform(), engine::PrimitiveType::Cube, "Band", kBand, {}, {0.4f, 0.06f, 0.13f});
    // One box somewhat larger than the bundle, an easier target than three thin sticks.
    dynamite->AddComponent<engine::BoxCollider>()->size({0.5f, 0.5f, 0.3f});
    auto* manager = dynamite->AddComponent<DynamiteManager>();
    dynamite->AddComponent<engine::Button>()->onClick.AddListener(manager, "ParentDynamiteToPlayer");
    dynamite->AddComponent<DisplayInfoText>()->infoText = kInfo;
    return dynamite;
}
