#pragma once

namespace engine {
class Scene;
}

// Every kind of zombie in a row before a camera, under the sun, with nobody to walk to.
class ZombieKindsScene {
public:
    static void Build(engine::Scene& scene);
};
