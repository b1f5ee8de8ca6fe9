#pragma once

namespace engine {
class GameObject;
}

// The unseen point an attract-point walker steers, as its template: the point itself, its
// control point (child 0) on the ground a little ahead, and under that the left (child 0) and
// the right (child 1) foot target, a stride's width apart.
class AttractPointPrefab {
public:
    static constexpr const char* kName = "HipAttractPoint";
    // The point walks at 2.7 units; the control point sits this far below and ahead of it, where
    // the training zombie's legs swing to.
    static constexpr float kControlDrop = 2.3f;
    static constexpr float kControlAhead = 0.25f;
    static constexpr float kFootSpacing = 0.14f;

    static void Register();

private:
    static engine::GameObject* Build();
};
