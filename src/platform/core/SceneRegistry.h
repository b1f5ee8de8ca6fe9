#pragma once

#include <string>
#include <vector>

#include "platform/core/SceneManager.h"

namespace engine {

// The scene builders by name, for the process.
class SceneRegistry {
public:
    static void Register(const std::string& name, SceneManager::Builder builder);
    static bool Has(const std::string& name);
    // Null when no scene has that name.
    static const SceneManager::Builder* Find(const std::string& name);
    // Every registered name, in order.
    static std::vector<std::string> Names();
};

}  // namespace engine
