#pragma once

#include "platform/math/Color.h"
#include "world/ZombieType.h"

// How each kind of zombie looks and is built: a glance tells them apart by size, shape and
// colour. Values that tune the walk sit beside the prefab (ZombiePrefab.cpp).
struct ZombieKind {
    ZombieType type;
    const char* prefabName;
    float height;     // 1 is a walker's 1.9 units
    float girth;      // widens torso, hips and limbs
    float hover;      // how far the hips hang above a walker's (a flier floats)
    engine::Color cloth;
    engine::Color skin;
    int health;
    int damage;  // a bite's strength before the tier is added
};

class ZombieKinds {
public:
    static constexpr int kCount = 7;
    static const ZombieKind& Of(ZombieType type);
    static const ZombieKind* All();
};
