#include "scenes/BarricadePrefab.h"

#include "combat/BaricadeDamageZOmbie.h"
#include "combat/PropHealthScript.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void BarricadePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* BarricadePrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->tag("Prop");
    // One solid wall across the way, 4 wide and 1.2 high, on the root with a body that does not
    // move, so the spikes feel every zombie and a bomb's blast finds the prop's health; the planks
    // and spikes only show.
    auto* wall = root->AddComponent<engine::BoxCollider>();
    wall->size({4.0f, 1.2f, 0.4f});
    wall->center({0.0f, 0.6f, 0.0f});
    auto* body = SkillPrefabKit::Body(*root, 500.0f, false);
    body->isKinematic(true);
    root->AddComponent<BaricadeDamageZOmbie>();
    for (float y : {0.25f, 0.6f, 0.95f})
        SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Plank", {0.45f, 0.3f, 0.15f, 1.0f},
                              {0.0f, y, 0.0f}, {4.0f, 0.3f, 0.4f});
    for (int i = 0; i < 5; ++i) {
        const float x = -1.6f + 0.8f * static_cast<float>(i);
        SkillPrefabKit::Shape(&root->transform(), engine::PrimitiveType::Cube, "Spike", {0.9f, 0.88f, 0.75f, 1.0f},
                              {x, 0.9f, 0.35f}, {0.12f, 0.12f, 0.6f})
            ->transform()
            .localEulerAngles({-30.0f, 0.0f, 0.0f});
    }
    auto* health = root->AddComponent<PropHealthScript>();
    health->upgradable = UpgradableProps::Barricade;
    health->gameObjRoot = root;
    health->explosionDestroyed = engine::Prefab(BlastEffectPrefab::kPropBurst);
    return root;
}
