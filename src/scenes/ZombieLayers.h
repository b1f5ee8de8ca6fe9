#pragma once

// The physics layers of the zombies and what they see. The walker only works when its sensors
// see what they are for: the step trigger only the step box, the path finder only props, the
// hip manipulator only props (so it slides round them), and the limbs everything but other
// zombies' limbs and the sensors.
class ZombieLayers {
public:
    static constexpr int kProp = 10;            // every prop a zombie steers round or breaks
    static constexpr int kZombieBody = 11;      // ragdoll limbs, head included
    static constexpr int kHipManipulator = 12;  // the driven body's sphere
    static constexpr int kPlayerInvisible = 13; // kept free for the player's invisible collider
    static constexpr int kStepBox = 14;
    static constexpr int kStepTrigger = 15;
    static constexpr int kPathFinder = 16;
    static constexpr int kPathFinderSight = 17;
    static constexpr int kGear = 18;

    // The zombie's own sensors, which no shot or look should ever meet.
    static int SensorMask();

    // Writes the layer matrix; cheap when it already holds.
    static void Apply();
};
