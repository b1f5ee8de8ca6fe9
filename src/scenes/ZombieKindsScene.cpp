#include "scenes/ZombieKindsScene.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "scenes/SceneKit.h"
#include "scenes/ZombieKinds.h"
#include "scenes/ZombiePrefab.h"
#include "world/Walking_13.h"

void ZombieKindsScene::Build(engine::Scene&) {
    SceneKit::SunAndFloor({40.0f, 150.0f, 0.0f}, 40.0f, {0.32f, 0.30f, 0.27f});

    engine::GameObject* eye = SceneKit::Object("Camera");
    eye->transform().position({0.0f, 1.8f, -7.0f});
    eye->transform().LookAt({0.0f, 1.1f, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->backgroundColor({0.45f, 0.55f, 0.68f, 1.0f});

    // Facing the camera, 1.3 units apart, in the order of the kinds. With no player to walk
    // at, the reaching hands would drag each body toward the camera: the line-up holds its
    // manipulators where they stand.
    for (int i = 0; i < ZombieKinds::kCount; ++i) {
        engine::GameObject* zombie = ZombiePrefab::Build(ZombieKinds::All()[i].type);
        zombie->transform().SetPositionAndRotation({(static_cast<float>(i) - 3.0f) * 1.3f, 0.0f, 0.0f},
                                                   engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        const Walking_13* walker = zombie->GetComponent<Walking_13>();
        walker->hipMnplComponRigidBody->constraints(engine::RigidbodyConstraints::FreezePosition |
                                                    engine::RigidbodyConstraints::FreezeRotation);
    }
}
