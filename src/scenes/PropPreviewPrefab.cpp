/*
 * Registers three preview templates that share one builder and differ only in name and box size.
 */
#include "scenes/PropPreviewPrefab.h"

#include "platform/core/Engine.h"
#include "scenes/SkillPrefabKit.h"

namespace {
constexpr engine::Color kPreview{0.3f, 0.9f, 0.4f, 1.0f};
}  // namespace

void PropPreviewPrefab::Register() {
    engine::Prefab::Register(kBarricade, [] { return Build(kBarricade, 4.0f, 1.2f, 0.4f); });
    engine::Prefab::Register(kTower, [] { return Build(kTower, 2.4f, 4.2f, 2.4f); });
    engine::Prefab::Register(kTurret, [] { return Build(kTurret, 1.0f, 1.2f, 1.0f); });
}

engine::GameObject* PropPreviewPrefab::Build(const char* name, float width, float height, float depth) {
    engine::GameObject* preview = engine::GameObject::Create(name);
    // Raised by half its height, the box stands on the preview's origin: the tower's 4.2 puts the
    // centre at 2.1 and the base at 0. A caller can thus place the preview at a ground point.
    SkillPrefabKit::Shape(&preview->transform(), engine::PrimitiveType::Cube, "Outline", SkillPrefabKit::Ghost(kPreview),
                          {0.0f, height / 2.0f, 0.0f}, {width, height, depth});
    return preview;
}
