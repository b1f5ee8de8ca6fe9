/*
 * Decides which physics layers collide and writes that to the engine's layer matrix. Wanted gives
 * the mask one layer asks for, Meets requires both layers of a pair to agree, and Apply walks the
 * pairs and updates those that differ.
 */
#include "scenes/ZombieLayers.h"

#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace {

using engine::LayerMask;

constexpr int kAll = ~0;

// What each layer of ours meets; every other layer meets everything.
int Wanted(int layer) {
    switch (layer) {
        case ZombieLayers::kZombieBody:
            // Zombies in a horde pass through each other: no piles, and each fallen body sleeps alone.
            return kAll & ~LayerMask::Bit(ZombieLayers::kZombieBody) & ~ZombieLayers::SensorMask() &
                   ~LayerMask::Bit(ZombieLayers::kGear);
        case ZombieLayers::kHipManipulator: return LayerMask::Bit(ZombieLayers::kProp);
        case ZombieLayers::kStepBox: return LayerMask::Bit(ZombieLayers::kStepTrigger);
        case ZombieLayers::kStepTrigger: return LayerMask::Bit(ZombieLayers::kStepBox);
        case ZombieLayers::kPathFinder: return LayerMask::Bit(ZombieLayers::kProp);
        case ZombieLayers::kPathFinderSight: return LayerMask::Bit(ZombieLayers::kProp);
        case ZombieLayers::kGear:
            // Gear is worn over limbs, so it must not collide with them.
            return kAll & ~LayerMask::Bit(ZombieLayers::kZombieBody) & ~ZombieLayers::SensorMask();
        default: return kAll;
    }
}

// One refusal is enough. Layer 0 wants everything, but the hip manipulator wants only props, so
// that pair does not meet.
bool Meets(int a, int b) { return (Wanted(a) & LayerMask::Bit(b)) != 0 && (Wanted(b) & LayerMask::Bit(a)) != 0; }

}  // namespace

int ZombieLayers::SensorMask() {
    return LayerMask::Bit(kHipManipulator) | LayerMask::Bit(kStepBox) | LayerMask::Bit(kStepTrigger) |
           LayerMask::Bit(kPathFinder) | LayerMask::Bit(kPathFinderSight);
}

void ZombieLayers::Apply() {
    for (int a = 0; a < 32; ++a) {
        // Starting at a covers each pair once and includes a layer with itself, which is what
        // keeps limbs from hitting limbs.
        for (int b = a; b < 32; ++b) {
            const bool ignore = !Meets(a, b);
            // Written only on a difference, so the call made for each zombie built merely reads
            // once the matrix is right.
            if (engine::Physics::GetIgnoreLayerCollision(a, b) != ignore) engine::Physics::IgnoreLayerCollision(a, b, ignore);
        }
    }
}
