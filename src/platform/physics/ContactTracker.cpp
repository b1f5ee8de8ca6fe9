/*
 * Collect reads Bullet's manifolds into samples, one per touching point, and BuildPairs sorts and
 * groups them into current_. Dispatch then compares current_ with previous_, calls the behaviours,
 * and keeps the told pairs as previous_ for the next step. Collect must come first in each step,
 * and samples_ must stay unchanged until Dispatch ends, since pairs refer to their points by
 * index. Both pair lists stay sorted by the same two keys, which lets one pass compare them.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// Solid shapes count as touching a little before they meet, as resting contacts hover
// around zero; triggers only once they overlap.
constexpr float kTouchDistance = 0.01f;

// Orders by the first key, then the second: (3, 9) comes before (4, 1).
bool Before(int a1, int b1, int a2, int b2) { return a1 < a2 || (a1 == a2 && b1 < b2); }

template <class P>
bool Earlier(const P& x, const P& y) {
    return Before(x.keyA, x.keyB, y.keyA, y.keyB);
}

// A collider without a body counts as standing still.
Vector3 VelocityOf(const ColliderRecord& record) {
    return record.body != nullptr ? FromBullet(record.body->preStepVelocity) : Vector3::zero();
}

void AddBehaviours(const GameObject& object, std::vector<Behaviour*>& out) {
    for (const auto& component : object.components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) out.push_back(behaviour);
    }
}

}  // namespace

ContactTracker::ContactTracker() {
    samples_.reserve(kRoomForSamples);
    current_.reserve(kRoomForPairs);
    previous_.reserve(kRoomForPairs);
    exits_.reserve(kRoomForPairs);
    receivers_.reserve(kRoomForReceivers);
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    samples_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        if (points == 0) continue;
        const ObjectTag* tag0 = ObjectTag::Of(manifold->getBody0());
        const ObjectTag* tag1 = ObjectTag::Of(manifold->getBody1());
        // Asked again because Bullet consults its overlap filter when a pair forms, and a side may
        // have changed its kind since.
        if (tag0 == nullptr || tag1 == nullptr || !CollisionFilter::PairWanted(*tag0, *tag1)) continue;
        if (!tag0->listening && !tag1->listening) continue;
        // A gap of 0.005 counts as touching between solid shapes but not when either is a trigger.
        const float touch = tag0->IsTrigger() || tag1->IsTrigger() ? 0.0f : kTouchDistance;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > touch) continue;
            // One body may carry several colliders, so the point's index picks the one that
            // touched.
            ColliderRecord* c0 = tag0->ColliderAt(point.m_index0);
            ColliderRecord* c1 = tag1->ColliderAt(point.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
            // Nobody to tell: not tracked. A behaviour added later hears an enter first.
            if (!c0->tag.listening && !c1->tag.listening) continue;
            // A body's colliders share one broadphase entry; their own layers decide here.
            if (Physics::GetIgnoreLayerCollision(c0->layer, c1->layer)) continue;
            // The lower id always becomes side A, so a pair keeps its keys whichever way Bullet
            // lists it. Ids 12 and 7 give keys 7 and 12, flipped.
            bool flipped = c1->collider->GetInstanceID() < c0->collider->GetInstanceID();
            AddSample(flipped ? c1 : c0, flipped ? c0 : c1, point, flipped);
        }
    }
    BuildPairs();
}

void ContactTracker::AddSample(ColliderRecord* a, ColliderRecord* b, const btManifoldPoint& point, bool flipped) {
    // Bullet's normal points from its second object toward its first.
    Vector3 normal = FromBullet(point.m_normalWorldOnB);
    Sample sample;
    sample.keyA = a->collider->GetInstanceID();
    sample.keyB = b->collider->GetInstanceID();
    sample.a = a;
    sample.b = b;
    // Midway between the points on the two surfaces, so it is the same seen from either side.
    sample.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    sample.normal = flipped ? -normal : normal;
    sample.separation = point.getDistance();
    sample.impulse = point.getAppliedImpulse();
    samples_.push_back(sample);
}

// Sorting brings a pair's points together even when they come from several manifolds. Keys (1,2),
// (1,2), (1,5) give two pairs: first 0 with count 2, and first 2 with count 1.
void ContactTracker::BuildPairs() {
    std::sort(samples_.begin(), samples_.end(), [](const Sample& x, const Sample& y) { return Earlier(x, y); });
    current_.clear();
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const Sample& s = samples_[i];
        if (!current_.empty() && current_.back().keyA == s.keyA && current_.back().keyB == s.keyB) {
            current_.back().count += 1;
            continue;
        }
        Pair pair;
        pair.keyA = s.keyA;
        pair.keyB = s.keyB;
        pair.a = Handle<Collider>(s.a->collider);
        pair.b = Handle<Collider>(s.b->collider);
        pair.trigger = s.a->trigger || s.b->trigger;
        // Copied into the pair, so an exit reports the velocities of the last step that touched.
        pair.velocityA = VelocityOf(*s.a);
        pair.velocityB = VelocityOf(*s.b);
        pair.first = i;
        pair.count = 1;
        current_.push_back(std::move(pair));
    }
}

// Walks both sorted lists at once. With (1,2), (3,4) before and (3,4), (5,6) now, (1,2) exits,
// (3,4) stays and (5,6) enters.
void ContactTracker::Dispatch() {
    dispatching_ = true;
    exits_.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous_.size() || j < current_.size()) {
        bool onlyBefore = j == current_.size() || (i < previous_.size() && Earlier(previous_[i], current_[j]));
        if (onlyBefore) {
            // Points into previous_, which must not change until the exits are delivered.
            exits_.push_back(&previous_[i++]);
        } else if (i == previous_.size() || Earlier(current_[j], previous_[i])) {
            ++j;
        } else if (previous_[i].trigger != current_[j].trigger) {
            // A collider turned trigger or solid while touching: the old kind ends, the new begins.
            exits_.push_back(&previous_[i++]);
            ++j;
        } else {
            current_[j++].entering = false;
            ++i;
        }
    }
    for (std::size_t k = 0; k < current_.size(); ++k)
        if (current_[k].entering) Deliver(current_[k], Phase::Enter);
    for (std::size_t k = 0; k < current_.size(); ++k)
        if (!current_[k].entering) Deliver(current_[k], Phase::Stay);
    for (Pair* pair : exits_) Deliver(*pair, Phase::Exit);
    exits_.clear();
    // A pair whose enter could not be told starts over at the next step.
    previous_.clear();
    for (auto& pair : current_)
        if (pair.delivered) previous_.push_back(std::move(pair));
    current_.clear();
    // Nothing of this step is held past it; the room stays.
    collision_.contacts.clear();
    collision_.collider.Reset();
    collision_.rigidbody.Reset();
    dispatching_ = false;
}

void ContactTracker::Deliver(Pair& pair, Phase phase) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    // A side destroyed since: no exit (its handle reads null); a side that left the
    // world during these callbacks is told nothing more this step.
    if (a == nullptr || b == nullptr) return;
    if (phase != Phase::Exit && (!a->inPhysicsWorld() || !b->inPhysicsWorld())) {
        // An enter not told must not lead to an exit later. A skipped stay leaves the pair marked
        // as delivered, so its exit can still follow.
        if (phase == Phase::Enter) pair.delivered = false;
        return;
    }
    DeliverTo(*a, *b, pair, true, phase);
    DeliverTo(*b, *a, pair, false, phase);
}

void ContactTracker::DeliverTo(Collider& self, Collider& other, const Pair& pair, bool selfIsA, Phase phase) {
    GatherReceivers(self);
    if (receivers_.empty()) return;
    if (pair.trigger) {
        for (Behaviour* receiver : receivers_) {
            // Checked for each receiver, as an earlier callback may have destroyed or disabled a
            // later one.
            if (!receiver->alive() || !receiver->isActiveAndEnabled()) continue;
            if (phase == Phase::Enter) receiver->OnTriggerEnter(other);
            else if (phase == Phase::Stay) receiver->OnTriggerStay(other);
            else receiver->OnTriggerExit(other);
        }
        return;
    }
    // All receivers on this side share one object that the next report overwrites; a behaviour
    // that wants the data later must copy it.
    const Collision& collision = MakeCollision(self, other, pair, selfIsA, phase);
    for (Behaviour* receiver : receivers_) {
        if (!receiver->alive() || !receiver->isActiveAndEnabled()) continue;
        if (phase == Phase::Enter) receiver->OnCollisionEnter(collision);
        else if (phase == Phase::Stay) receiver->OnCollisionStay(collision);
        else receiver->OnCollisionExit(collision);
    }
}

const Collision& ContactTracker::MakeCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA,
                                               Phase phase) {
    Collision& collision = collision_;
    collision.impulse = Vector3::zero();
    collision.contacts.clear();
    collision.collider = Handle<Collider>(&other);
    collision.rigidbody = Handle<Rigidbody>(other.attachedRigidbody());
    Vector3 own = selfIsA ? pair.velocityA : pair.velocityB;
    Vector3 theirs = selfIsA ? pair.velocityB : pair.velocityA;
    // With this side at (2, 0, 0) and the other at (-1, 0, 0), the result is (-3, 0, 0).
    collision.relativeVelocity = theirs - own;
    // An exiting pair's range belongs to the step before, while samples_ already holds this step's
    // points, so reading it here would report other contacts.
    if (phase == Phase::Exit) return collision;
    for (std::size_t k = pair.first; k < pair.first + pair.count; ++k) {
        const Sample& s = samples_[k];
        // Stored normals point toward A, so B gets them reversed. An impulse of 5 along (0, 1, 0)
        // reads as (0, 5, 0) for A and (0, -5, 0) for B.
        Vector3 normal = selfIsA ? s.normal : -s.normal;
        collision.contacts.push_back(
            {s.point, normal, s.separation, Handle<Collider>(&self), Handle<Collider>(&other)});
        collision.impulse += normal * s.impulse;
    }
    return collision;
}

// The collider's own object, and its body's object when that is another one.
void ContactTracker::GatherReceivers(Collider& collider) {
    receivers_.clear();
    AddBehaviours(collider.gameObject(), receivers_);
    Rigidbody* body = collider.attachedRigidbody();
    // The comparison keeps a body on the collider's own object from being told twice.
    if (body != nullptr && &body->gameObject() != &collider.gameObject()) AddBehaviours(body->gameObject(), receivers_);
}

}  // namespace engine
