/*
 * A static front over two stores: scene builders go to the process-wide registry, while loads and
 * callbacks go to the scene loader of the current runtime. Registering or looking up a name
 * therefore doesn't touch the runtime, but the other calls here do.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"

namespace engine {

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    SceneRegistry::Register(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) { return SceneRegistry::Has(name); }

namespace {
std::shared_ptr<AsyncOperation> Request(const std::string& name, bool async) {
    Runtime& runtime = Runtime::Current();
    // The frame number is stamped on the request, and the loader compares it later to hold an
    // asynchronous load back for a frame.
    return RuntimeAccess(runtime).sceneLoader().Request(name, async, runtime.clock().frameCount);
}
}  // namespace

// There is no result to pass on, so an unknown name shows only in the log.
void SceneManager::LoadScene(const std::string& name) { Request(name, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) { return Request(name, true); }

Scene* SceneManager::GetActiveScene() { return &Runtime::Current().scene(); }

std::string SceneManager::activeSceneName() { return Runtime::Current().scene().name(); }

int SceneManager::AddSceneUnloaded(SceneCallback callback) {
    return RuntimeAccess::Current().sceneLoader().AddCallback(false, std::move(callback));
}

int SceneManager::AddSceneLoaded(SceneCallback callback) {
    return RuntimeAccess::Current().sceneLoader().AddCallback(true, std::move(callback));
}

void SceneManager::RemoveCallback(int id) { RuntimeAccess::Current().sceneLoader().RemoveCallback(id); }

}  // namespace engine
