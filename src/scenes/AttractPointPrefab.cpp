/*
 * Registers a builder under kName that assembles a point with a control child carrying two
 * mirrored targets.
 */
#include "scenes/AttractPointPrefab.h"

#include "platform/core/Engine.h"

namespace {
engine::GameObject* Child(const char* name, engine::GameObject& parent, engine::Vector3 at) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform().SetParent(&parent.transform(), false);
    child->transform().localPosition(at);
    return child;
}
}  // namespace

void AttractPointPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* AttractPointPrefab::Build() {
    engine::GameObject* point = engine::GameObject::Create(kName);
    // Offsets add up down the tree: without rotation or scale, LeftTarget sits at (-kFootSpacing,
    // -kControlDrop, kControlAhead) from the point.
    engine::GameObject* control = Child("ControlPoint", *point, {0.0f, -kControlDrop, kControlAhead});
    Child("LeftTarget", *control, {-kFootSpacing, 0.0f, 0.0f});
    Child("RightTarget", *control, {kFootSpacing, 0.0f, 0.0f});
    return point;
}
