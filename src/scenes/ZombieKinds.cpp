/*
 * Holds the constant table of zombie kinds, one row for each type, and gives access to it as a
 * whole or by type. The rows live as long as the program, so pointers and references to them stay
 * valid.
 */
#include "scenes/ZombieKinds.h"

namespace {

// clang-format off
const ZombieKind kKinds[ZombieKinds::kCount] = {
    // type                  prefab             height girth hover  cloth                      skin                     health damage
    {ZombieType::Walker,     "Zombie_Walker",     1.00f, 1.00f, 0.0f, {0.30f, 0.33f, 0.22f}, {0.55f, 0.64f, 0.45f}, 100, 5},
    {ZombieType::Baller,     "Zombie_Baller",     0.92f, 1.60f, 0.0f, {0.55f, 0.18f, 0.14f}, {0.62f, 0.55f, 0.42f}, 100, 10},
    {ZombieType::Shooter,    "Zombie_Shooter",    1.00f, 1.00f, 0.0f, {0.14f, 0.20f, 0.42f}, {0.52f, 0.60f, 0.50f}, 100, 3},
    {ZombieType::Bomber,     "Zombie_Bomber",     0.98f, 1.25f, 0.0f, {0.85f, 0.45f, 0.08f}, {0.55f, 0.62f, 0.44f}, 100, 5},
    {ZombieType::Flier,      "Zombie_Flier",      0.80f, 0.80f, 1.2f, {0.40f, 0.18f, 0.50f}, {0.70f, 0.70f, 0.78f}, 100, 4},
    {ZombieType::MenuZombie, "Zombie_MenuZombie", 1.00f, 1.00f, 0.0f, {0.75f, 0.75f, 0.72f}, {0.85f, 0.82f, 0.76f}, 100, 5},
    {ZombieType::Speeder,    "Zombie_Speeder",    1.08f, 0.78f, 0.0f, {0.85f, 0.78f, 0.12f}, {0.58f, 0.66f, 0.44f}, 100, 4},
};
// clang-format on

}  // namespace

// Points to kCount rows, so valid indexes run from 0 to kCount - 1. Walking it visits the kinds in
// table order.
const ZombieKind* ZombieKinds::All() { return kKinds; }

// Searches by the type field instead of using the type as an index, so rows may be reordered.
const ZombieKind& ZombieKinds::Of(ZombieType type) {
    for (const ZombieKind& kind : kKinds)
        if (kind.type == type) return kind;
    // A type without a row gets the first one, the walker, so that row should stay first.
    return kKinds[0];
}
