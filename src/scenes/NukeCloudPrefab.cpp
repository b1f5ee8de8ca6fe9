/*
 * Builds the mushroom cloud from three stretched primitives and registers that builder as a
 * prefab. The root carries the NukeManager with its rate and height, while the shapes and the
 * NuclearExplosion sit on one child that the manager is pointed at.
 */
#include "scenes/NukeCloudPrefab.h"

#include "combat/NukeManager.h"
#include "combat/NuclearExplosion.h"
#include "platform/core/Engine.h"
#include "scenes/SceneKit.h"
#include "scenes/SkillPrefabKit.h"

void NukeCloudPrefab::Register() { engine::Prefab::Register(kName, &Build); }

engine::GameObject* NukeCloudPrefab::Build() {
    engine::GameObject* root = engine::GameObject::Create(kName);
    auto* nuke = root->AddComponent<NukeManager>();
    nuke->speedUp = kRiseRate;
    nuke->nukeHeight = kHeight;
    engine::GameObject* cloud = SceneKit::Object("nukeDoughnutUp", &root->transform());
    SkillPrefabKit::Shape(&cloud->transform(), engine::PrimitiveType::Sphere, "Cap", {1.0f, 0.5f, 0.15f, 0.9f}, {},
                          {30.0f, 12.0f, 30.0f});
    SkillPrefabKit::Shape(&cloud->transform(), engine::PrimitiveType::Sphere, "Ring", {0.5f, 0.45f, 0.42f, 0.8f},
                          {0.0f, -3.0f, 0.0f}, {40.0f, 5.0f, 40.0f});
    // The cylinder is two units tall before scaling, so 25 gives a stem of 50. Centred at -25, it
    // runs from -50 up to the middle of the cap.
    SkillPrefabKit::Shape(&cloud->transform(), engine::PrimitiveType::Cylinder, "Stem", {0.6f, 0.5f, 0.45f, 0.8f},
                          {0.0f, -25.0f, 0.0f}, {8.0f, 25.0f, 8.0f});
    cloud->AddComponent<NuclearExplosion>();
    nuke->nukeDoughnutUp = cloud;
    return root;
}
