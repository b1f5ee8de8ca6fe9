#pragma once

#include <vector>
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace engine {

class BowArrow;
class GameObject;

// A bow: it makes its arrows once, keeps the idle ones in a first-in first-out pool parked in
// the quiver, nocks the next one while the draw input is held, pulls the string back with the
// draw and, when the input is let go, lets the arrow fly along the bow's forward axis at a speed
// that grows with the draw. What an arrow hits, and when it comes back to the pool, is the
// arrow's own business (BowArrow).
class Bow : public Behaviour {
public:
    Prefab arrowPrefab;
    int poolSize = 6;
    // Where idle arrows are parked; where the drawn arrow sits; the string's middle, pulled back.
    Handle<Transform> quiver;
    Handle<Transform> nockPoint;
    Handle<Transform> stringPoint;
    float stringPull = 0.3f;
    // Seconds to a full draw; a release from a shorter draw flies slower.
    float fullDrawSeconds = 1.0f;
    float minLaunchSpeed = 10.0f;
    float maxLaunchSpeed = 50.0f;
    bool gravityInFlight = true;
    // Whether the draw is held; the left mouse button unless the scene says otherwise.
    std::function<bool()> drawHeld;

    // First in, first out; made to hold every arrow, so it never grows during a fight.
    std::vector<Handle<GameObject>> projectilePool;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Puts an arrow back at the end of the pool; an arrow already there is not queued twice.
    void Requeue(GameObject& arrow);
    // How far the current draw is, 0 to 1; 0 with no arrow nocked.
    float drawAmount() const;
    GameObject* nocked() const { return nocked_.get(); }

private:
    void FillPool();
    void Nock();
    void Release();
    void PullString(float amount);

    Handle<GameObject> nocked_;
    float drawSeconds_ = 0.0f;
    Vector3 stringRest_;
};

}  // namespace engine
