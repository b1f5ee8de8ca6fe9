/*
 * Walks a zombie by moving an attract point and letting physics drag the body after it. Awake
 * makes the point and Start looks up the target; each Update then casts ahead, turns and moves the
 * point and picks new foot targets, and FixedUpdate turns the point's position and those targets
 * into forces on hips and feet. The two halves share only fields such as targetPointLeft,
 * targetPointRight and goLegg. The rules row passed to the constructor decides wherever the
 * walkers differ.
 */
#include "world/AttractPointWalker.h"

#include "combat/ThePlayerGameObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world/ZombieGoalUpdater.h"
#include "world/Zombie_Manager_Script.h"

namespace {
constexpr const char* kRight = "RIGHT";
constexpr const char* kLeft = "LEFT";
constexpr const char* kPackageBoxTag = "PackageBox";

bool IsPlayer(const engine::RaycastHit& hit) {
    // A hit without a collider is not the player here, whereas ObstacleRule takes one for open
    // way.
    const engine::Collider* struck = hit.collider.get();
    return struck != nullptr && struck->gameObject().tag() == ThePlayerGameObject::kTag;
}

engine::Transform* AvatarTransform() {
    // Null while there is no avatar, which Update treats as having no target.
    ThePlayerGameObject* avatar = ThePlayerGameObject::Instance.get();
    return avatar ? &avatar->transform() : nullptr;
}
}  // namespace

void AttractPointWalker::Awake() {
    // The manager sits on the topmost object, so it is looked up from the root; without one,
    // TearApart does nothing.
    manager_ = transform().root()->gameObject().GetComponent<Zombie_Manager_Script>();
    MakeAttractPoint();
    // Until the first step each foot is held where it stands, because FixedUpdate pulls toward
    // these targets from the start.
    if (leftFoot) targetPointLeft = leftFoot->position();
    if (rightFoot) targetPointRight = rightFoot->position();
    goLegg = kRight;
    // Kept in a field so that turning on the spot goes the same way from frame to frame instead of
    // jittering.
    rotationDirection = engine::Random::Range(0, 2);
}

void AttractPointWalker::MakeAttractPoint() {
    if (!hipAttractPointTemplate || !hipsRigidBody) {
        engine::Log::Warning("Zombie " + transform().root()->gameObject().name() +
                             " has no attract point or no hips; it stands where it is");
        // With hipAttractPoint left empty, Point() gives null, so Update neither steers nor steps
        // and FixedUpdate leaves the hips alone.
        return;
    }
    const engine::Vector3 hips = hipsRigidBody->position();
    engine::GameObject* point = engine::Instantiate(hipAttractPointTemplate, {hips.x, rules_.attractPointHeight, hips.z},
                                                    hipsRigidBody->rotation());
    // Stored before the children are checked: a point without a control child can still lead the
    // hips, only the stepping is lost.
    hipAttractPoint = point;
    if (point == nullptr || point->childCount() < 1) return;
    engine::GameObject* control = point->child(0);
    attractorCtrlPoint = control;
    // The template's layout matters: the point's first child is the control point, whose child 0
    // is the left foot's target and child 1 the right's.
    if (control->childCount() >= 2) {
        leftTarget = control->child(0);
        rightTarget = control->child(1);
    }
}

// Looked up when the walker starts, so the target's own start-up has run, whatever the order of
// creation.
void AttractPointWalker::Start() { FindTarget(); }

void AttractPointWalker::FindTarget() {
    switch (rules_.target) {
        case WalkerTarget::TaggedGoal: {
            engine::GameObject* goal = engine::GameObject::FindWithTag(ZombieGoalUpdater::kTag);
            zombieGOal = goal ? goal->GetComponent<ZombieGoalUpdater>() : nullptr;
            // Read only here for this kind of target; the other two kinds are read again in every
            // Update.
            playerInGame = zombieGOal ? zombieGOal->player.get() : nullptr;
            break;
        }
        case WalkerTarget::OwnGoalAvatar:
            zombieGOal = GetComponent<ZombieGoalUpdater>();
            playerInGame = AvatarTransform();
            break;
        case WalkerTarget::OwnGoalThenAvatar:
            zombieGOal = GetComponent<ZombieGoalUpdater>();
            playerInGame = zombieGOal ? zombieGOal->player.get() : nullptr;
            break;
    }
}

void AttractPointWalker::Update() {
    if (rules_.target == WalkerTarget::OwnGoalAvatar) playerInGame = zombieGOal ? zombieGOal->player.get() : nullptr;
    if (rules_.target == WalkerTarget::OwnGoalThenAvatar) playerInGame = AvatarTransform();
    engine::Transform* point = Point();
    // The flag ends steering and stepping as soon as DestroyHipAttractPoint has run, without
    // relying on when the handle turns empty.
    if (point != nullptr && !hipAttractorDestroyed) {
        if (playerInGame) {
            Steer(*point);
        } else if (!warnedNoTarget_) {
            // Without a target the zombie idles where it stands.
            warnedNoTarget_ = true;
            engine::Log::Warning("Zombie " + transform().root()->gameObject().name() + " has no target to walk to");
        }
        Stepping();
    }
    // Outside the check for a point, so a zombie that has lost its point can still be torn apart.
    TearApart();
}

void AttractPointWalker::Steer(engine::Transform& point) {
    const engine::Vector3 from = point.position();
    // The hit stays in obstacleInFrontOfZombie, where ObstacleRule reads it, so this cast has to
    // come first.
    if (engine::Physics::SphereCast(from, kCastRadius, point.forward(), obstacleInFrontOfZombie, kAheadDistance,
                                    rayIgnoreZombie)) {
        ObstacleRule(point);
        return;
    }
    const engine::Vector3 player = playerInGame->position();
    const engine::Vector3 toPlayer = player - from;
    if (engine::Vector3::Angle(point.forward(), toPlayer) > rules_.turnAngle) {
        // The way is looked for level with the point, so the ground before a player standing
        // lower never counts as an obstacle; nor does the player itself. Either, taken for one,
        // would keep a zombie within 10 units from ever turning back: it would walk past the
        // player and away.
        const engine::Vector3 level{toPlayer.x, 0.0f, toPlayer.z};
        const bool blocked = engine::Physics::SphereCast(from, kCastRadius, level.normalized(), obstacleBeforePlayer,
                                                         kTowardPlayerDistance, rayIgnoreZombie) &&
                             !IsPlayer(obstacleBeforePlayer);
        if (!blocked) {
            rotatePointGoal = player;
            Turn(point);
        } else if (rules_.turnsPastBlockedWay) {
            // Moves before turning, so this frame's step still follows the old heading; the return
            // keeps the point from moving twice.
            Move(point);
            rotatePointGoal = player;
            Turn(point);
            return;
        }
    }
    Move(point);
}

void AttractPointWalker::ObstacleRule(engine::Transform& point) {
    const engine::Collider* struck = obstacleInFrontOfZombie.collider.get();
    // Counts as way, and is walked into: a hit without a collider, the player, and whatever the
    // row adds, such as a package box for kWalking10Rules or a trigger for kWalking09Rules.
    const bool way = struck == nullptr || struck->gameObject().tag() == ThePlayerGameObject::kTag ||
                     (rules_.packageBoxIsWay && struck->gameObject().tag() == kPackageBoxTag) ||
                     (rules_.triggerIsWay && struck->isTrigger());
    if (!way) {
        // Only the height carries meaning here. The point turns without moving until a later cast
        // ahead finds the way open.
        rotatePointGoal = {0.0f, kTurnOnTheSpot, 0.0f};
        Turn(point);
        return;
    }
    // Relies on Steer being called only while playerInGame is set.
    rotatePointGoal = playerInGame->position();
    if (rules_.turnsAtPlayerAhead) Turn(point);
    Move(point);
}

void AttractPointWalker::Turn(engine::Transform& point) {
    const float dt = engine::Time::deltaTime();
    // An exact comparison works because ObstacleRule assigns this very constant and nothing
    // calculates with it in between.
    if (rotatePointGoal.y == kTurnOnTheSpot) {
        const float sign = rotationDirection == 0 ? 1.0f : -1.0f;
        point.Rotate(engine::Vector3::up(), sign * rotationSpeed * dt);
        return;
    }
    const engine::Vector3 way = rotatePointGoal - point.position();
    // Yaw is measured from +z toward +x, so a goal straight along +x gives Atan2(1, 0), or 90
    // degrees. Height is left out, which keeps the point upright.
    const float yaw = engine::Mathf::Atan2(way.x, way.z) * engine::Mathf::Rad2Deg;
    // Covers the fraction dt of the remaining angle: at 0.02 s a frame, 90 degrees off turns by
    // 1.8, and the turn slows as it closes.
    point.rotation(engine::Quaternion::Slerp(point.rotation(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), dt));
}

void AttractPointWalker::Move(engine::Transform& point) {
    if (hipAttractorDestroyed) return;
    // With movesBeyond at 0.2 the point waits once the hips are within 0.2 of it, so it cannot run
    // away from the body. A negative value skips the test.
    if (rules_.movesBeyond >= 0.0f && hipManipulator &&
        engine::Vector3::Distance(hipManipulator->position(), point.position()) <= rules_.movesBeyond)
        return;
    point.Translate({0.0f, 0.0f, speedOfMovement * engine::Time::deltaTime()});
}

// Right, left, then a frame that only resets the flags, then right again: one step each time the
// control point has drawn further than the criterion from the last step.
void AttractPointWalker::Stepping() {
    if (!attractorCtrlPoint || !leftTarget || !rightTarget) return;
    // Measured from the last foot target, not from the foot itself, so a foot that lags behind
    // does not set off another step.
    if (engine::Vector3::Distance(attractorCtrlPoint->transform().position(), standingLeg) <= standingGoCriteria) return;
    if (goLegg == kRight && !rightFootUpdated) {
        rightFootUpdated = true;
        targetPointRight = rightTarget->transform().position();
        standingLeg = targetPointRight;
        lefttFootUpdated = false;
        return;
    }
    // Reached when the right foot has already stepped or the left one is due; goLegg changes here,
    // at the left step, not straight after the right one.
    rightFootUpdated = false;
    goLegg = kLeft;
    if (!lefttFootUpdated) {
        lefttFootUpdated = true;
        targetPointLeft = leftTarget->transform().position();
        standingLeg = targetPointLeft;
        return;
    }
    // standingLeg stays as it was, so the distance test normally passes again next frame and the
    // right foot steps then.
    lefttFootUpdated = false;
    goLegg = kRight;
}

// Once the zombie is down the hands may fly apart freely: it is killed once.
void AttractPointWalker::TearApart() {
    if (!leftHand || !rightHand || !manager_ || manager_->alreadyDown) return;
    if (engine::Vector3::Distance(leftHand->position(), rightHand->position()) > rules_.tearApartDistance)
        manager_->ZombiHeadShot();
}

void AttractPointWalker::FixedUpdate() {
    float right = stepForce;
    float left = stepForce;
    // Picks the foot that is not stepping: with goLegg at RIGHT and a pull of 10, the left foot
    // gets 10 and the right keeps stepForce.
    if (rules_.otherFootPull > 0.0f) (goLegg == kRight ? left : right) = rules_.otherFootPull;
    PullFoot(rightFoot.get(), targetPointRight, right);
    PullFoot(leftFoot.get(), targetPointLeft, left);
    engine::Transform* point = Point();
    if (point == nullptr || !hipManipulator) return;
    // Works like a spring, the force growing with the distance; the rotation below is set outright
    // instead of being reached by torque.
    hipManipulator->AddForce((point->position() - hipManipulator->position()) * hipStabilizerForce);
    hipManipulator->rotation(point->rotation());
}

void AttractPointWalker::PullFoot(engine::Rigidbody* foot, engine::Vector3 target, float factor) {
    // A foot 0.5 away with a factor of 10 is pulled with a force of 5, and one on its target not
    // at all.
    if (foot != nullptr) foot->AddForce((target - foot->position()) * factor);
}

// The point is an object of its own in the scene: it goes with the walker, however the zombie goes.
void AttractPointWalker::OnDestroy() { DestroyHipAttractPoint(); }

void AttractPointWalker::DestroyHipAttractPoint() {
    if (hipAttractPoint) engine::Object::Destroy(hipAttractPoint.get());
    // Set even when there was no point, and not cleared again in this class; a second call does no
    // harm.
    hipAttractorDestroyed = true;
}

void AttractPointWalker::DetermineGoLeg() {
    if (!attractorCtrlPoint || !leftFoot || !rightFoot) return;
    const engine::Vector3 center = attractorCtrlPoint->transform().position();
    // Squared lengths order the feet just as distances would; on a tie goLegg keeps its value.
    rightFootFromCenter = (rightFoot->position() - center).sqrMagnitude();
    leftFootFromCenter = (leftFoot->position() - center).sqrMagnitude();
    if (rightFootFromCenter < leftFootFromCenter) goLegg = kRight;
    else if (leftFootFromCenter < rightFootFromCenter) goLegg = kLeft;
}

int AttractPointWalker::IsPlayerLeftOrRight() {
    engine::Transform* point = Point();
    // Without a point or a player the last direction stands.
    if (point == nullptr || !playerInGame) return rotationDirection;
    const engine::Vector3 local = point->InverseTransformDirection(playerInGame->position());
    // Also replaces the direction Turn uses on the spot; an x of exactly 0 counts as left.
    rotationDirection = local.x > 0.0f ? 0 : 1;
    return rotationDirection;
}

float AttractPointWalker::LeftRightRaycast(int i) {
    engine::Transform* point = Point();
    if (point == nullptr) return -1.0f;
    // Any i other than 1 means left, and each side keeps its hit in its own field.
    const engine::Vector3 side = i == 1 ? point->right() : -point->right();
    engine::RaycastHit& hit = i == 1 ? obstacleInRightOfZombie : obstacleInLeftOfZombie;
    obstacleOrWayTowardsPlayer =
        engine::Physics::SphereCast(point->position(), kCastRadius, side, hit, kAheadDistance, rayIgnoreZombie)
            ? hit.distance
            : -1.0f;
    return obstacleOrWayTowardsPlayer;
}
