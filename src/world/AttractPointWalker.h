#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "world/AttractPointWalkerRules.h"

class ZombieGoalUpdater;
class Zombie_Manager_Script;

// What the four attract-point walkers share. The walker steers an unseen attract point through
// the level: the point walks ahead, turns toward the player, and turns on the spot when a sphere
// cast finds something in its way. The hips are pulled toward the point and turned with it, the
// feet toward targets the point carries, stepping right, left, right... as the point draws away
// from the last step. Hands torn too far apart kill the zombie outright. The walkers differ only
// in the rules of their table row (AttractPointWalkerRules.h).
class AttractPointWalker : public engine::Behaviour {
public:
    static constexpr float kCastRadius = 2.0f;
    static constexpr float kAheadDistance = 4.0f;
    static constexpr float kTowardPlayerDistance = 10.0f;
    // A goal with this height means: no goal, turn on the spot.
    static constexpr float kTurnOnTheSpot = -200.0f;

    std::string goalObject;  // not used
    engine::Handle<engine::Transform> leftHand;
    engine::Handle<engine::Transform> rightHand;
    engine::Handle<engine::Rigidbody> hipsRigidBody;
    engine::Handle<engine::Rigidbody> hipManipulator;
    float hipStabilizerForce = 0.0f;
    // The attract point made from its template when the walker is created.
    engine::Handle<engine::GameObject> hipAttractPoint;
    engine::Prefab hipAttractPointTemplate;
    engine::Handle<engine::Transform> playerInGame;
    engine::Handle<engine::Transform> keyMaker;  // not used
    float velocityClamp = 0.0f;  // not used
    engine::Handle<engine::Rigidbody> rightFoot;
    engine::Handle<engine::Rigidbody> leftFoot;
    engine::Handle<engine::GameObject> attractorCtrlPoint;
    engine::Handle<engine::GameObject> controlPoint;  // not used
    float standingGoCriteria = 0.0f;
    float rightFootFromCenter = 0.0f;
    float leftFootFromCenter = 0.0f;
    std::string goLegg = "RIGHT";
    engine::Handle<engine::GameObject> human;  // not used
    engine::Vector3 targetPointLeft;
    engine::Vector3 targetPointRight;
    float stepForce = 0.0f;
    bool rightFootUpdated = false;
    bool lefttFootUpdated = false;
    float leftDistance = 0.0f;   // not used
    float righttDistance = 0.0f;  // not used
    engine::Handle<engine::GameObject> leftTarget;
    engine::Handle<engine::GameObject> rightTarget;
    engine::Vector3 standingLeg;
    float attractorPoinTDistance = 0.0f;  // not used
    float speedOfMovement = 0.0f;
    engine::Vector3 rotatePointGoal;
    engine::RaycastHit obstacleInFrontOfZombie;
    engine::RaycastHit obstacleInRightOfZombie;
    engine::RaycastHit obstacleInLeftOfZombie;
    engine::RaycastHit obstacleBeforePlayer;
    engine::LayerMask rayIgnoreZombie = engine::LayerMask(~0);
    bool hipAttractorDestroyed = false;
    float rotationSpeed = 0.0f;
    int rotationDirection = 0;  // 0 turns about +y, 1 about -y
    float obstacleOrWayTowardsPlayer = 0.0f;
    engine::Handle<ZombieGoalUpdater> zombieGOal;
    int keyMakerHitpoints = 0;  // not used

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The attract point goes, and nothing pulls the hips any more.
    void DestroyHipAttractPoint();
    // Which foot is nearer the control point steps next.
    void DetermineGoLeg();
    // Takes the player's position as a direction in the point's frame: 0 when it lies right.
    int IsPlayerLeftOrRight();
    // How far the way is clear to the right (i = 1) or left of the point; -1 when it is clear.
    float LeftRightRaycast(int i);

    const AttractPointWalkerRules& rules() const { return rules_; }

protected:
    explicit AttractPointWalker(const AttractPointWalkerRules& rules) : rules_(rules) {}

    engine::Transform* Point() const { return hipAttractPoint ? &hipAttractPoint->transform() : nullptr; }

private:
    void MakeAttractPoint();
    void FindTarget();
    void Steer(engine::Transform& point);
    void ObstacleRule(engine::Transform& point);
    void Turn(engine::Transform& point);
    void Move(engine::Transform& point);
    void Stepping();
    void TearApart();
    void PullFoot(engine::Rigidbody* foot, engine::Vector3 target, float factor);

    const AttractPointWalkerRules& rules_;
    engine::Handle<Zombie_Manager_Script> manager_;
    bool warnedNoTarget_ = false;
};
