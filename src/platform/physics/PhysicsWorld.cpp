#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Joint.h"
#include "platform/physics/JointBuilder.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFactory.h"

namespace engine {

namespace {

// Bullet multiplies the frictions of two objects; two colliders meet at 0.6.
constexpr float kFriction = 0.7745967f;
// Speeds below which a body counts as still, and after 2 s of that falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.15f;

btTransform PoseOf(const Transform& t) { return btTransform(ToBullet(t.rotation()), ToBullet(t.position())); }

bool NearlySame(const btTransform& a, const btTransform& b) {
    const float tolerance = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > tolerance * tolerance) return false;
    return std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - tolerance;
}

// Takes a record out of its list, keeping the list's order.
template <class T>
std::unique_ptr<T> TakeRecord(std::vector<std::unique_ptr<T>>& records, const T* record) {
    auto at = std::find_if(records.begin(), records.end(), [record](const auto& r) { return r.get() == record; });
    std::unique_ptr<T> taken = std::move(*at);
    records.erase(at);
    return taken;
}

template <class T>
void EraseRecord(std::vector<std::unique_ptr<T>>& records, const T* record) {
    TakeRecord(records, record);
}

// Back to the state of a newly made one, in the same place: only the storage is kept.
template <class T, class... Args>
void Remake(T& object, Args&&... args) {
    std::destroy_at(&object);
    std::construct_at(&object, std::forward<Args>(args)...);
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld* PhysicsWorld::Current() {
    if (!Runtime::Exists()) return nullptr;
    PhysicsSystem* system = Runtime::Current().GetSubsystem<PhysicsSystem>();
    return system != nullptr ? system->world() : nullptr;
}

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(ToBullet(Physics::gravity()));
    world_->getSolverInfo().m_numIterations = Physics::defaultSolverIterations();
    // Only what moves needs new bounds; code that moves static things says so.
    world_->setForceUpdateAllAabbs(false);
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    hierarchyVersion_ = Transform::HierarchyVersion();
    if (Runtime::Exists()) stepLength_ = Time::fixedDeltaTime();
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& j : joints_) {
        RemoveConstraint(*j, true);
        j->joint->record_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->rigidbody->record_ = nullptr;
    }
    for (auto& c : colliders_) {
        if (c->inWorld) world_->removeCollisionObject(c->object.get());
        c->collider->record_ = nullptr;
    }
    for (ConstantForce* f : constantForces_) f->world_ = nullptr;
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(nullptr);
}

// ---- joining and leaving ----

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.record_ != nullptr) return;
    std::unique_ptr<BodyRecord> record = TakeBodyRecord(rigidbody);
    record->world = this;
    record->rigidbody = &rigidbody;
    record->transformOf = &rigidbody.transform();
    record->order = ++nextOrder_;
    record->tag.body = record.get();
    record->body->setUserPointer(&record->tag);
    record->body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    record->body->setFlags(record->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    record->body->setLinearVelocity(ToBullet(rigidbody.velocity_));
    record->body->setAngularVelocity(ToBullet(rigidbody.angularVelocity_));
    record->pending = rigidbody.pending_.any;
    rigidbody.transform().Watch(*record);
    rigidbody.record_ = record.get();
    bodies_.push_back(std::move(record));
    attachmentsDirty_ = true;
    dirty_ = true;
}

// A spare record if there is one, else a new one; its Bullet body as newly made either way.
std::unique_ptr<BodyRecord> PhysicsWorld::TakeBodyRecord(const Rigidbody& rigidbody) {
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass(), nullptr, &emptyShape_, btVector3(0, 0, 0));
    info.m_friction = kFriction;
    if (spareBodies_.empty()) {
        auto record = std::make_unique<BodyRecord>();
        record->body = std::make_unique<btRigidBody>(info);
        return record;
    }
    std::unique_ptr<BodyRecord> record = std::move(spareBodies_.back());
    spareBodies_.pop_back();
    Remake(*record->body, info);
    return record;
}

std::unique_ptr<ColliderRecord> PhysicsWorld::TakeColliderRecord() {
    if (spareColliders_.empty()) return std::make_unique<ColliderRecord>();
    std::unique_ptr<ColliderRecord> record = std::move(spareColliders_.back());
    spareColliders_.pop_back();
    return record;
}

// Wiped at once, so nothing of the component that left (its shapes, its place in the
// scene's transforms, its lists) outlives it; a body's Bullet body and its lists' room stay.
void PhysicsWorld::KeepSpare(std::unique_ptr<BodyRecord> record) {
    // The body is out of the world; it lets go of the shape that goes with the record.
    record->body->setCollisionShape(&emptyShape_);
    record->body->setUserPointer(nullptr);
    std::unique_ptr<btRigidBody> body = std::move(record->body);
    std::vector<ColliderRecord*> solids = std::move(record->solids);
    std::vector<ColliderRecord*> triggers = std::move(record->triggers);
    Remake(*record);
    solids.clear();
    triggers.clear();
    record->body = std::move(body);
    record->solids = std::move(solids);
    record->triggers = std::move(triggers);
    spareBodies_.push_back(std::move(record));
}

void PhysicsWorld::KeepSpare(std::unique_ptr<ColliderRecord> record) {
    Remake(*record);
    spareColliders_.push_back(std::move(record));
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody.record_;
    if (record == nullptr) return;
    // Kept for a later return to the world.
    rigidbody.velocity_ = FromBullet(record->body->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(record->body->getAngularVelocity());
    for (auto& j : joints_) {
        if (j->a == record || j->b == record) {
            RemoveConstraint(*j, true);
            j->dirty = true;
        }
    }
    for (auto& c : colliders_) {
        if (c->body == record) {
            c->body = nullptr;
            c->dirty = true;
        }
    }
    if (record->inWorld) world_->removeRigidBody(record->body.get());
    if (record->moved) movedBodies_.erase(std::find(movedBodies_.begin(), movedBodies_.end(), record));
    rigidbody.record_ = nullptr;
    bodiesByDepth_.erase(std::remove(bodiesByDepth_.begin(), bodiesByDepth_.end(), record), bodiesByDepth_.end());
    KeepSpare(TakeRecord(bodies_, record));
    attachmentsDirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.record_ != nullptr) return;
    std::unique_ptr<ColliderRecord> record = TakeColliderRecord();
    record->world = this;
    record->collider = &collider;
    record->transformOf = &collider.transform();
    record->order = ++nextOrder_;
    record->tag.collider = record.get();
    record->layer = collider.gameObject().layer();
    record->trigger = collider.isTrigger();
    collider.transform().Watch(*record);
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
    attachmentsDirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord* record = collider.record_;
    if (record == nullptr) return;
    if (BodyRecord* body = record->body) {
        // The body's shape still points at this collider's: out of the world until rebuilt.
        if (!record->trigger) TakeOutOfWorld(*body);
        auto& list = record->trigger ? body->triggers : body->solids;
        list.erase(std::remove(list.begin(), list.end(), record), list.end());
        body->dirty = true;
    }
    if (record->inWorld) world_->removeCollisionObject(record->object.get());
    if (record->moved) movedColliders_.erase(std::find(movedColliders_.begin(), movedColliders_.end(), record));
    collider.record_ = nullptr;
    KeepSpare(TakeRecord(colliders_, record));
    dirty_ = true;
}

void PhysicsWorld::Add(Joint& joint) {
    if (joint.record_ != nullptr) return;
    auto record = std::make_unique<JointRecord>();
    record->world = this;
    record->joint = &joint;
    joint.record_ = record.get();
    joints_.push_back(std::move(record));
    dirty_ = true;
}

void PhysicsWorld::Remove(Joint& joint) {
    JointRecord* record = joint.record_;
    if (record == nullptr) return;
    RemoveConstraint(*record, true);
    joint.record_ = nullptr;
    EraseRecord(joints_, record);
}

void PhysicsWorld::Add(ConstantForce& constantForce) {
    if (constantForce.world_ != nullptr) return;
    constantForce.world_ = this;
    constantForces_.push_back(&constantForce);
}

void PhysicsWorld::Remove(ConstantForce& constantForce) {
    constantForces_.erase(std::remove(constantForces_.begin(), constantForces_.end(), &constantForce),
                          constantForces_.end());
    constantForce.world_ = nullptr;
}

// ---- changes ----

void PhysicsWorld::ColliderChanged(ColliderRecord& record) {
    record.dirty = true;
    dirty_ = true;
    // A collider turned trigger or solid moves between its body's lists.
    attachmentsDirty_ = true;
}

void PhysicsWorld::BodyChanged(BodyRecord& record, bool rebuild) {
    if (rebuild) {
        record.dirty = true;
        dirty_ = true;
        attachmentsDirty_ = true;
    } else if (record.inWorld) {
        record.ApplySettings(stepLength_, Physics::gravity());
    }
}

void PhysicsWorld::JointChanged(JointRecord& record, bool framesChanged) {
    record.dirty = true;
    record.framesChanged = record.framesChanged || framesChanged;
    dirty_ = true;
}

void PhysicsWorld::RefreshAll() {
    world_->setGravity(ToBullet(Physics::gravity()));
    for (auto& c : colliders_) c->dirty = true;
    for (auto& b : bodies_) b->dirty = true;
    dirty_ = true;
}

float PhysicsWorld::JointAngle(const JointRecord& record, int angularAxis) const {
    if (!record.constraint || !record.inWorld) return 0.0f;
    record.constraint->calculateTransforms();
    // Bullet turns the second body's angles the other way round (see JointBuilder).
    return -record.constraint->getAngle(angularAxis);
}

// ---- bringing Bullet up to date ----

void PhysicsWorld::Sync() {
    if (attachmentsDirty_ || hierarchyVersion_ != Transform::HierarchyVersion()) UpdateAttachments();
    if (!movedBodies_.empty() || !movedColliders_.empty()) FollowMovedTransforms();
    if (dirty_) RebuildDirty();
}

void PhysicsWorld::SyncForQueries() {
    Sync();
    if (aabbsStale_) {
        // Bounds are taken before Bullet integrates; queries need them where bodies ended up.
        world_->updateAabbs();
        aabbsStale_ = false;
    }
}

// Each collider moves with the nearest body on its object or above it.
void PhysicsWorld::UpdateAttachments() {
    attachmentsDirty_ = false;
    hierarchyVersion_ = Transform::HierarchyVersion();
    for (auto& b : bodies_) {
        b->solids.clear();
        b->triggers.clear();
    }
    for (auto& c : colliders_) {
        BodyRecord* body = nullptr;
        for (const GameObject* o = &c->collider->gameObject(); o != nullptr && body == nullptr; o = o->parentObject()) {
            if (Rigidbody* rb = o->GetComponent<Rigidbody>()) body = rb->record_;
        }
        if (body != c->body) {
            if (c->body != nullptr) TakeOutOfWorld(*c->body);
            if (body != nullptr) body->dirty = true;
            c->body = body;
            c->dirty = true;
            dirty_ = true;
        }
        if (body != nullptr) (c->collider->isTrigger() ? body->triggers : body->solids).push_back(c.get());
    }
    for (auto& b : bodies_) {
        const Transform& t = b->transform();
        b->depth = Depth(t);
        b->parentUnscaled = t.parent() != nullptr && t.parent()->lossyScale() == Vector3::one();
        b->underDynamicBody = false;
        b->parentBody = nullptr;
        for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
            const Rigidbody* rb = p->gameObject().GetComponent<Rigidbody>();
            if (rb == nullptr || rb->record_ == nullptr) continue;
            if (p == t.parent()) b->parentBody = rb->record_;
            b->underDynamicBody = b->underDynamicBody || !rb->isKinematic();
        }
    }
    SortBodies();
}

void PhysicsWorld::SortBodies() {
    // Parents first, so that a child's pose is written after the parent it hangs from; within a
    // depth, in the order the bodies came. One pass per depth rather than a stable sort, which
    // takes a buffer from the heap each time a bullet or a ragdoll comes and goes.
    bodiesByDepth_.clear();
    int deepest = 0;
    for (auto& b : bodies_) deepest = std::max(deepest, b->depth);
    for (int depth = 0; depth <= deepest; ++depth)
        for (auto& b : bodies_)
            if (b->depth == depth) bodiesByDepth_.push_back(b.get());
}

// Layers changed by code since the last step, and which objects have behaviours to
// tell about their contacts: one pass, as both look at the collider's object.
void PhysicsWorld::CheckLayersAndListeners() {
    for (auto& c : colliders_) {
        if (c->collider->gameObject().layer() != c->layer) ColliderChanged(*c);
        c->tag.listening = c->HasListeners();
    }
}

// A body listens through any of its colliders; called once the colliders are attached.
void PhysicsWorld::MarkListeningBodies() {
    for (auto& b : bodies_) {
        b->tag.listening = false;
        for (const ColliderRecord* solid : b->solids) b->tag.listening = b->tag.listening || solid->tag.listening;
    }
}

// Transforms that code moved since Bullet last wrote or read them: their objects follow.
// Bodies first, so that a collider moved within its body is compared with the new pose.
void PhysicsWorld::FollowMovedTransforms() {
    for (BodyRecord* b : movedBodies_) {
        b->ClearMoved();
        if (b->inWorld) FollowBody(*b);
        b->rigidbody->smoothMove_ = false;
    }
    movedBodies_.clear();
    for (ColliderRecord* c : movedColliders_) {
        c->ClearMoved();
        if (!c->dirty) FollowCollider(*c);
    }
    movedColliders_.clear();
}

void PhysicsWorld::FollowBody(BodyRecord& b) {
    const Transform& t = b.transform();
    b.parentUnscaled = t.parent() != nullptr && t.parent()->lossyScale() == Vector3::one();
    btTransform pose = PoseOf(t);
    b.body->setWorldTransform(pose);
    // A kinematic body moved by MovePosition keeps its last pose as the start of the
    // move, which gives it the velocity to push others; any other move is a teleport.
    if (b.Dynamic() || !b.rigidbody->smoothMove_) b.body->setInterpolationWorldTransform(pose);
    if (b.Dynamic()) b.body->activate(true);
    world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::FollowCollider(ColliderRecord& c) {
    const Transform& t = c.transform();
    if (c.inWorld) {
        // A static collider or a trigger: an object of its own.
        if (t.lossyScale() != c.scale) {
            ColliderChanged(c);
            return;
        }
        c.object->setWorldTransform(c.WorldPose());
        world_->updateSingleAabb(c.object.get());
        return;
    }
    BodyRecord* b = c.body;
    if (b == nullptr || !b->inWorld || c.trigger) return;
    if (t.lossyScale() != c.scale) {
        ColliderChanged(c);
    } else if (&t != &b->transform() && !NearlySame(b->body->getWorldTransform().inverse() * c.WorldPose(), c.offsetInBody)) {
        // Moved within its body: the body's shape is put together again.
        b->dirty = true;
        dirty_ = true;
    }
}

// The step's own writes of poses: what hangs under a moving body without being moved
// by Bullet follows it, and the rest is already where Bullet put it.
void PhysicsWorld::ForgetMoves() {
    for (BodyRecord* b : movedBodies_) {
        b->ClearMoved();
        if (b->inWorld && !b->Dynamic() && b->underDynamicBody) b->body->setWorldTransform(PoseOf(b->transform()));
    }
    movedBodies_.clear();
    for (ColliderRecord* c : movedColliders_) {
        c->ClearMoved();
        if (c->inWorld && c->trigger && c->body != nullptr) c->object->setWorldTransform(c->WorldPose());
    }
    movedColliders_.clear();
}

void PhysicsWorld::RebuildDirty() {
    dirty_ = false;
    for (auto& c : colliders_)
        if (c->dirty) RebuildCollider(*c);
    bool bodiesRebuilt = false;
    for (auto& b : bodies_) {
        if (!b->dirty) continue;
        RebuildBody(*b);
        bodiesRebuilt = true;
    }
    breakableJoints_ = 0;
    for (auto& j : joints_) {
        bool waiting = !j->inWorld && !j->joint->broken_;
        if (j->dirty || (bodiesRebuilt && waiting)) RebuildJoint(*j);
        if (j->inWorld && Mathf::Min(j->joint->breakForce(), j->joint->breakTorque()) < Mathf::Infinity)
            ++breakableJoints_;
    }
    dirty_ = false;
}

void PhysicsWorld::RebuildCollider(ColliderRecord& r) {
    r.dirty = false;
    if (r.body != nullptr) {
        TakeOutOfWorld(*r.body);
    }
    if (r.inWorld) {
        world_->removeCollisionObject(r.object.get());
        r.inWorld = false;
    }
    const Collider& c = *r.collider;
    r.shape = c.Shape();
    r.scale = c.transform().lossyScale();
    r.layer = c.gameObject().layer();
    r.trigger = c.isTrigger();
    r.bulletShape = ShapeFactory::Make(r.shape);
    if (!r.OwnsObject()) {
        r.object.reset();
        return;
    }
    if (!r.object) {
        r.object = std::make_unique<btCollisionObject>();
        r.object->setUserPointer(&r.tag);
        r.object->setFriction(kFriction);
    }
    r.object->setCollisionShape(r.bulletShape.get());
    int flags = r.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= r.body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    r.object->setCollisionFlags(flags);
    // Triggers keep looking even at sleeping bodies; static solids rest like static bodies.
    r.object->forceActivationState(r.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    r.object->setWorldTransform(r.WorldPose());
    world_->addCollisionObject(r.object.get(), LayerMask::Bit(r.layer), Physics::CollisionMask(r.layer));
    r.inWorld = true;
}

void PhysicsWorld::RebuildBody(BodyRecord& b) {
    b.dirty = false;
    TakeOutOfWorld(b);
    b.dirty = false;
    b.compound.reset();
    btTransform pose = PoseOf(b.transform());
    btTransform inverse = pose.inverse();
    for (ColliderRecord* s : b.solids) s->offsetInBody = inverse * s->WorldPose();
    btCollisionShape* shape = &emptyShape_;
    if (b.solids.size() == 1 && NearlySame(b.solids[0]->offsetInBody, btTransform::getIdentity())) {
        shape = b.solids[0]->bulletShape.get();
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (ColliderRecord* s : b.solids) b.compound->addChildShape(s->offsetInBody, s->bulletShape.get());
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    b.dynamic = !b.rigidbody->isKinematic();
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (!b.Dynamic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(flags);
    b.ApplySettings(stepLength_, Physics::gravity());
    b.body->setCenterOfMassTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->forceActivationState(b.Dynamic() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    b.body->setDeactivationTime(0.0f);
    int group = 0;
    int mask = 0;
    for (const ColliderRecord* s : b.solids) {
        group |= LayerMask::Bit(s->layer);
        mask |= Physics::CollisionMask(s->layer);
    }
    if (b.solids.empty()) {
        int layer = b.rigidbody->gameObject().layer();
        group = LayerMask::Bit(layer);
        mask = Physics::CollisionMask(layer);
    }
    world_->addRigidBody(b.body.get(), group, mask);
    b.inWorld = true;
}

void PhysicsWorld::RebuildJoint(JointRecord& j) {
    j.dirty = false;
    Joint& joint = *j.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    BodyRecord* a = own != nullptr ? own->record_ : nullptr;
    BodyRecord* b = nullptr;
    bool ready = !joint.broken_ && a != nullptr && a->inWorld;
    if (joint.wantsConnected_) {
        // A connected body that is gone takes the joint with it; it does not fall back to the world.
        Rigidbody* other = joint.connected_.get();
        b = other != nullptr ? other->record_ : nullptr;
        ready = ready && b != nullptr && b->inWorld && b != a;
    }
    if (!ready) {
        RemoveConstraint(j, true);
        return;
    }
    if (j.constraint && (j.a != a || j.b != b || j.framesChanged)) RemoveConstraint(j, true);
    j.framesChanged = false;
    if (!j.constraint) {
        j.constraint = JointBuilder::Create(joint, *a->body, b != nullptr ? b->body.get() : nullptr);
        j.a = a;
        j.b = b;
    }
    JointBuilder::Apply(joint, *j.constraint, stepLength_);
    if (!j.inWorld) {
        world_->addConstraint(j.constraint.get(), !joint.enableCollision());
        j.inWorld = true;
    }
    a->body->activate(true);
    if (b != nullptr) b->body->activate(true);
}

void PhysicsWorld::TakeOutOfWorld(BodyRecord& b) {
    b.dirty = true;
    dirty_ = true;
    if (!b.inWorld) return;
    for (auto& j : joints_) {
        if ((j->a == &b || j->b == &b) && j->inWorld) {
            world_->removeConstraint(j->constraint.get());
            j->inWorld = false;
            j->dirty = true;
        }
    }
    world_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::RemoveConstraint(JointRecord& j, bool destroy) {
    if (j.inWorld) {
        world_->removeConstraint(j.constraint.get());
        j.inWorld = false;
    }
    if (destroy) {
        j.constraint.reset();
        j.a = nullptr;
        j.b = nullptr;
    }
}

// ---- the step ----

void PhysicsWorld::Step(float fixedDeltaTime) {
    // A callback of this step cannot start another one.
    if (contacts_.dispatching() || fixedDeltaTime <= 0.0f) return;
    PrepareStep(fixedDeltaTime);
    world_->stepSimulation(fixedDeltaTime, 0);
    if (breakableJoints_ > 0) BreakJoints();
    WriteBack();
    aabbsStale_ = true;
    contacts_.Collect(*dispatcher_);
    contacts_.Dispatch();
}

void PhysicsWorld::PrepareStep(float fixedDeltaTime) {
    CheckLayersAndListeners();
    if (fixedDeltaTime != stepLength_) {
        // Drag and breaking thresholds are set for one step length.
        stepLength_ = fixedDeltaTime;
        for (auto& b : bodies_) b->dirty = true;
        dirty_ = true;
    }
    Sync();
    MarkListeningBodies();
    ApplyConstantForces();
    for (auto& b : bodies_) {
        if (!b->inWorld) continue;
        if (b->pending) b->ApplyPending(fixedDeltaTime);
        b->preStepVelocity = b->body->getLinearVelocity();
    }
}

void PhysicsWorld::ApplyConstantForces() {
    for (ConstantForce* f : constantForces_) {
        Rigidbody* rb = f->GetComponent<Rigidbody>();
        if (rb == nullptr || rb->record_ == nullptr || !rb->record_->inWorld || rb->isKinematic()) continue;
        btRigidBody& body = *rb->record_->body;
        Quaternion rotation = rb->rotation();
        Vector3 force = f->force() + rotation * f->relativeForce();
        Vector3 torque = f->torque() + rotation * f->relativeTorque();
        if (force.sqrMagnitude() == 0.0f && torque.sqrMagnitude() == 0.0f) continue;
        body.applyCentralForce(ToBullet(force));
        body.applyTorque(ToBullet(torque));
        body.activate(true);
    }
}

void PhysicsWorld::BreakJoints() {
    for (auto& j : joints_) {
        if (!j->inWorld || j->constraint->isEnabled()) continue;
        world_->removeConstraint(j->constraint.get());
        j->inWorld = false;
        j->joint->broken_ = true;
        Object::Destroy(j->joint);
    }
}

// Parents come first, so a body hanging from another one finds that one's new pose
// ready, and only needs its local pose relative to it.
void PhysicsWorld::WritePose(BodyRecord& b) {
    Transform& t = b.transform();
    Transform* parent = t.parent();
    if (parent == nullptr || !b.parentUnscaled) {
        t.position(b.writtenPosition);
        t.rotation(b.writtenRotation);
        return;
    }
    bool known = b.parentBody != nullptr && b.parentBody->written;
    Vector3 at = known ? b.parentBody->writtenPosition : parent->position();
    Quaternion turn = known ? b.parentBody->writtenRotation : parent->rotation();
    Quaternion undo = Quaternion::Inverse(turn);
    t.localPosition(undo * (b.writtenPosition - at));
    t.localRotation(undo * b.writtenRotation);
}

void PhysicsWorld::WriteBack() {
    for (auto& b : bodies_) b->written = false;
    for (BodyRecord* b : bodiesByDepth_) {
        if (!b->inWorld || !b->Dynamic()) continue;
        // A sleeping body has not moved, unless it hangs under one that has.
        if (!b->body->isActive() && !b->underDynamicBody) continue;
        b->ClampAngularVelocity();
        b->written = true;
        const btTransform& pose = b->body->getWorldTransform();
        b->writtenPosition = FromBullet(pose.getOrigin());
        b->writtenRotation = FromBullet(pose.getRotation());
        WritePose(*b);
    }
    ForgetMoves();
}

}  // namespace engine
