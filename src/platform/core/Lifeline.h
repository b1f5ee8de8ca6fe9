#pragma once

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Lifeline {
    bool alive = true;
};

}  // namespace engine
