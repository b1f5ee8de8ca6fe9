#pragma once

namespace engine {
class GameObject;
}

// The training area's zombie (kind MenuZombie), walked by an attract-point walker (Walking_11):
//   TrainingZombie (tag "Zombi")   manager, walker
//   ├─ Hips (child 0, "ZombieBody")  the body the point pulls up and along; turned with the point
//   ├─ Head ("ZombieHead")            held up by a constant force; bites and growls
//   ├─ LeftArm, RightArm              held out ahead; bite; each carries its hand at the far end
//   └─ LeftLeg, RightLeg              the "feet" the walker pulls to the foot targets
// Arms are jointed to break under a hard pull, so a blast or a tug can tear the hands apart.
// Grey-green skin and a dark red shirt; no gear.
class TrainingZombiePrefab {
public:
    static constexpr const char* kName = "TrainingZombie";
    // A light bite: the training area is for practice.
    static constexpr int kDamage = 5;

    // The tuned values, found by walking it in the headless test: the pull holds the hips a
    // little under the point's 2.7 units and drags them along 0.3 units behind it at walking
    // speed; the step force swings a 3 kg leg half a stride in about a quarter second.
    static constexpr float kHipsHeight = 1.2f;
    static constexpr float kHipsMass = 15.0f;
    static constexpr float kHipsDrag = 3.0f;
    static constexpr float kHipStabilizerForce = 150.0f;
    static constexpr float kStepForce = 200.0f;
    static constexpr float kSpeedOfMovement = 1.0f;
    static constexpr float kRotationSpeed = 90.0f;
    static constexpr float kStandingGoCriteria = 0.5f;
    static constexpr float kArmBreakForce = 4000.0f;

    // Registers the zombie with the attract point it makes.
    static void Register();
    static engine::GameObject* Build();
};
