#pragma once

#include <string>

namespace engine {

// The playing state of an animator, as read by the game.
struct AnimatorStateInfo {
    std::string name;
    // Passes played so far, with the fraction of the current one (1 = one full pass).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(const std::string& stateName) const { return name == stateName; }
};

}  // namespace engine
