/*
 * Keeps one map from scene name to builder, shared by the whole process.
 */
#include "platform/core/SceneRegistry.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
    // Built on first use, so a registration made during static initialisation finds the map ready.
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(const std::string& name, SceneManager::Builder builder) {
    // Registering a name again replaces its builder.
    Builders()[name] = std::move(builder);
}

bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) != 0; }

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Builders()) names.push_back(entry.first);
    return names;
}

const SceneManager::Builder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    // The pointer stays valid while other names are added.
    return it != Builders().end() ? &it->second : nullptr;
}

}  // namespace engine
