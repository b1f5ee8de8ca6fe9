#pragma once

#include <string>

namespace engine {

// The account signed in to the game services, if any.
struct LocalUser {
    bool signedIn = false;
    std::string id;
    std::string name;
};

}  // namespace engine
