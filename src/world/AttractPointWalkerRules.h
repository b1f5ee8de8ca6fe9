#pragma once

// Where an attract-point walker takes its target from when it starts, and whether it looks again
// every frame.
enum class WalkerTarget {
    TaggedGoal,          // the player of the "ZombieTarget" object's goal, once
    OwnGoalAvatar,       // its own goal kept; the avatar once, then the goal's player every frame
    OwnGoalThenAvatar,   // its own goal's player once, then the avatar every frame
};

// What sets the four attract-point walkers apart; everything else they share.
struct AttractPointWalkerRules {
    float attractPointHeight;
    WalkerTarget target;
    // The point turns toward the player when it is more than this many degrees off its heading.
    float turnAngle;
    // When the way to the player is blocked: moves, then turns toward the player anyway.
    bool turnsPastBlockedWay;
    // An obstacle ahead taken for the player (so walked into): a box or a trigger collider too.
    bool packageBoxIsWay;
    bool triggerIsWay;
    // Meeting the player ahead: turns toward the player before moving on.
    bool turnsAtPlayerAhead;
    // Hands further apart than this tear the zombie apart.
    float tearApartDistance;
    // The foot that is not stepping is pulled by this fixed factor in place of the step force;
    // 0 for walkers that pull both feet by the step force.
    float otherFootPull;
    // The point moves only while the hips are further than this from it; below 0, always.
    float movesBeyond;
};

//                                       height  target                           angle turns  box    trig   turn@p tear  foot  moves
inline constexpr AttractPointWalkerRules kWalking09Rules{1.0f, WalkerTarget::OwnGoalAvatar, 2.0f, true, false, true, false, 2.5f, 10.0f, -1.0f};
inline constexpr AttractPointWalkerRules kWalking10Rules{2.7f, WalkerTarget::TaggedGoal, 20.0f, false, true, false, false, 5.0f, 0.0f, -1.0f};
inline constexpr AttractPointWalkerRules kWalking11Rules{2.7f, WalkerTarget::TaggedGoal, 2.0f, false, true, false, false, 5.0f, 0.0f, -1.0f};
inline constexpr AttractPointWalkerRules kWalking12Rules{1.0f, WalkerTarget::OwnGoalThenAvatar, 2.0f, true, false, false, true, 2.5f, 10.0f, 0.2f};
