#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a class, for messages ("Scene_Manager", "engine::Button").
std::string TypeName(const std::type_info& type);

}  // namespace engine
