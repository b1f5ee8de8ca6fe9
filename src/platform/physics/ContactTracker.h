#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collision.h"

namespace engine {

class Behaviour;
class Collider;
struct ColliderRecord;

// Turns each step's touching pairs into enter, stay and exit callbacks, by comparing
// them with the pairs of the step before.
class ContactTracker {
public:
    // Room for a fight's worth of contacts from the start, so no step grows a list: sixty ragdolls
    // piled together touch in well over a thousand pairs.
    static constexpr std::size_t kRoomForPairs = 4096;
    static constexpr std::size_t kRoomForSamples = 16384;
    static constexpr std::size_t kRoomForReceivers = 64;

    ContactTracker();
    // Reads the touching pairs out of Bullet's contact manifolds after a step.
    void Collect(btCollisionDispatcher& dispatcher);
    // Calls the behaviours: every enter, then every stay, then every exit.
    void Dispatch();
    bool dispatching() const { return dispatching_; }

private:
    struct Sample {
        int keyA = 0;
        int keyB = 0;
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        Vector3 point;
        Vector3 normal;  // from b toward a
        float separation = 0.0f;
        float impulse = 0.0f;
    };
    struct Pair {
        int keyA = 0;
        int keyB = 0;
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
        Vector3 velocityA;
        Vector3 velocityB;
        std::size_t first = 0;
        std::size_t count = 0;
        bool delivered = true;
        // Not touching at the step before: heard as an enter. Kept on the pair, as a list
        // of its own sized to each step's count would be made anew whenever the count grew.
        bool entering = true;
    };
    enum class Phase { Enter, Stay, Exit };

    void AddSample(ColliderRecord* a, ColliderRecord* b, const btManifoldPoint& point, bool flipped);
    void BuildPairs();
    void Deliver(Pair& pair, Phase phase);
    void DeliverTo(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase);
    // Fills collision_, whose list of points keeps its room from one report to the next.
    const Collision& MakeCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase);
    void GatherReceivers(Collider& collider);

    std::vector<Sample> samples_;
    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Pair*> exits_;
    std::vector<Behaviour*> receivers_;
    Collision collision_;
    bool dispatching_ = false;
};

}  // namespace engine
