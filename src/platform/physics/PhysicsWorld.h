#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsRecords.h"

namespace engine {

class Collider;
class ConstantForce;
class Joint;
class Rigidbody;

// One scene's Bullet world and the records that tie it to the scene's components.
// Components join in OnEnable and leave in OnDisable; what they change is carried over
// to Bullet lazily, before the next step or query (Sync).
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running scene, or null (no physics installed, or between scenes).
    static PhysicsWorld* Current();
    // A component joins the running scene's world as it is enabled, and leaves the
    // world it joined as it is disabled or destroyed.
    template <class T>
    static void Join(T& component) {
        if (PhysicsWorld* world = Current()) world->Add(component);
    }
    template <class T, class Record>
    static void Leave(T& component, Record* record) {
        if (record != nullptr) record->world->Remove(component);
    }

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Joint& joint);
    void Remove(Joint& joint);
    void Add(ConstantForce& constantForce);
    void Remove(ConstantForce& constantForce);

    // A watched transform moved: its record is looked at by the next sync.
    void Moved(ColliderRecord& record) { movedColliders_.push_back(&record); }
    void Moved(BodyRecord& record) { movedBodies_.push_back(&record); }

    void ColliderChanged(ColliderRecord& record);
    // Settings that Bullet takes in place, or (rebuild) only by re-adding the body.
    void BodyChanged(BodyRecord& record, bool rebuild);
    void JointChanged(JointRecord& record, bool framesChanged);
    // The layer matrix or gravity changed: every object is set up again.
    void RefreshAll();

    // One fixed step: forces, the Bullet step, poses back to transforms, then the
    // contact and trigger callbacks.
    void Step(float fixedDeltaTime);
    // Brings Bullet in line with the scene: new, changed and moved things.
    void Sync();
    // Sync, plus the bounding boxes that queries search.
    void SyncForQueries();

    btDiscreteDynamicsWorld& bullet() { return *world_; }
    // A list for queries to gather colliders in, kept between queries so that warm
    // ones allocate nothing. One query uses it at a time (queries call no game code).
    std::vector<ColliderRecord*>& queryScratch() { return queryScratch_; }
    // Current joint angle about one of its six axes (radians), or 0 when not built.
    float JointAngle(const JointRecord& record, int angularAxis) const;

private:
    void UpdateAttachments();
    void CheckLayersAndListeners();
    void MarkListeningBodies();
    void FollowMovedTransforms();
    void FollowBody(BodyRecord& body);
    void FollowCollider(ColliderRecord& collider);
    void ForgetMoves();
    void RebuildDirty();
    void RebuildCollider(ColliderRecord& record);
    void RebuildBody(BodyRecord& record);
    void RebuildJoint(JointRecord& record);
    void TakeOutOfWorld(BodyRecord& record);
    void RemoveConstraint(JointRecord& record, bool destroy);
    void SortBodies();
    std::unique_ptr<BodyRecord> TakeBodyRecord(const Rigidbody& rigidbody);
    std::unique_ptr<ColliderRecord> TakeColliderRecord();
    void KeepSpare(std::unique_ptr<BodyRecord> record);
    void KeepSpare(std::unique_ptr<ColliderRecord> record);
    void PrepareStep(float fixedDeltaTime);
    void ApplyConstantForces();
    void BreakJoints();
    void WriteBack();
    void WritePose(BodyRecord& body);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    CollisionFilter filter_;
    btEmptyShape emptyShape_;

    // Records in the order their components joined. Each component takes its record
    // out before it is destroyed, so the pointers below never outlive their targets.
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<BodyRecord*> bodiesByDepth_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<ConstantForce*> constantForces_;
    ContactTracker contacts_;
    // Records whose transforms moved since the last sync, each once.
    std::vector<BodyRecord*> movedBodies_;
    std::vector<ColliderRecord*> movedColliders_;
    std::vector<ColliderRecord*> queryScratch_;
    // Records of components that left, wiped and kept for the next ones to join, so that
    // a pooled object going back into the world (a bullet) makes no new records.
    std::vector<std::unique_ptr<BodyRecord>> spareBodies_;
    std::vector<std::unique_ptr<ColliderRecord>> spareColliders_;

    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t nextOrder_ = 0;
    float stepLength_ = 0.02f;
    int breakableJoints_ = 0;
    bool dirty_ = false;
    bool attachmentsDirty_ = true;
    bool aabbsStale_ = false;
};

}  // namespace engine
