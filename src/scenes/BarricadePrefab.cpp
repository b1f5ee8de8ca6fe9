#include "scenes/BarricadePrefab.h"

#include "combat/BaricadeDamageZOmbie.h"
#include "combat/PropHealthScript.h"
#include "platform/core/Engine.h"
#include "scenes/BlastEffectPrefab.h"
#include "scenes/SkillPrefabKit.h"

void BarricadePrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* BarricadePrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    root->tag("Prop");
    // One solid wall across the way, 4 wide and 1.2 high; the planks and spikes only show.
    engine::GameObject* wall = SkillPrefabKit::Block(&root->transform(), "Wall", {0.45f, 0.3f, 0.15f, 1.0f},
                                                     {0.0f, 0.6f, 0.0f}, {4.0f, 1.2f, 0.4f});
    wall->AddComponent<BaricadeDamageZOmbie>();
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
