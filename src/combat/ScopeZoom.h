#pragma once

#include <string>

namespace engine {
class Camera;
}

// A scope's zoom follows the first letter of its reticle's name. Two tables are in use: the
// reticle selector's and the older zoom manager's; a scene uses one of them per scope camera.
class ScopeZoom {
public:
    struct Table {
        float r;
        float s;
        float a;
    };
    static constexpr Table kSelector{20.0f, 3.0f, 9.0f};
    static constexpr Table kZoomManager{10.0f, 4.0f, 9.0f};

    // Sets the camera's field of view by the name's first letter; another letter, an empty name
    // or no camera change nothing. True when the zoom was set.
    static bool Apply(engine::Camera* camera, const std::string& reticleName, const Table& table);
};
