/*
 * Registers a builder that squashes a green cylinder into a thin disc and returns it inactive, so
 * a fresh copy shows nothing until something activates it.
 */
#include "scenes/SpawnEffectPrefab.h"

#include "platform/core/Engine.h"
#include "platform/render/Primitive.h"

void SpawnEffectPrefab::Register() { engine::Prefab::Register(kName, Build); }

engine::GameObject* SpawnEffectPrefab::Build() {
    engine::GameObject* disc =
        engine::CreatePrimitive(engine::PrimitiveType::Cylinder, kName, {0.35f, 0.95f, 0.45f, 1.0f});
    disc->transform().localScale({1.4f, 0.03f, 1.4f});
    disc->SetActive(false);
    return disc;
}
