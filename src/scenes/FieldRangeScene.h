#pragma once

namespace engine {
class Scene;
}

// Development: one field as the missions' generator lays it out for the run's seed (any of the
// four obstacle sets), seen from above the near end, lit and fogged (--scene).
class FieldRangeScene {
public:
    // The view stands this high over the start and looks down the field.
    static constexpr float kViewHeight = 12.0f;
    static constexpr float kViewZ = -15.0f;
    static constexpr float kViewPitch = 20.0f;

    static void Build(engine::Scene&);
};
