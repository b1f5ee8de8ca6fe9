#include "platform/core/SceneManager.h"

#include <map>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

// The runtime reads the registry through this.
const SceneManager::Builder* FindSceneBuilder(const std::string& name) {
    auto it = Registry().find(name);
    return it != Registry().end() ? &it->second : nullptr;
}

void SceneManager::LoadScene(const std::string& name) { Runtime::Current().RequestSceneLoad(name, false); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Runtime::Current().RequestSceneLoad(name, true);
}

Scene* SceneManager::GetActiveScene() { return &Runtime::Current().scene(); }

std::string SceneManager::activeSceneName() { return Runtime::Current().scene().name(); }

int SceneManager::AddSceneUnloaded(SceneCallback callback) {
    return Runtime::Current().AddSceneCallback(false, std::move(callback));
}

int SceneManager::AddSceneLoaded(SceneCallback callback) {
    return Runtime::Current().AddSceneCallback(true, std::move(callback));
}

void SceneManager::RemoveCallback(int id) { Runtime::Current().RemoveSceneCallback(id); }

}  // namespace engine
