/*
 * Builds the obstacles through PieceKit and offers them by name in four groups. Each group has one
 * table pairing a prefab name with its builder; Register hands the pairs to the prefab registry,
 * and the four list methods turn the same tables into prefab handles. A listed name therefore has
 * a builder as soon as Register has run. A builder makes a new root on each call, adds its visible
 * parts in the root's space and gives the root a single box collider through Solid.
 */
#include "scenes/ObstaclePieces.h"

#include <string>

#include "platform/core/Transform.h"
#include "scenes/PieceKit.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;

const Color kBark{0.36f, 0.24f, 0.14f};
const Color kLeaves{0.16f, 0.36f, 0.14f};
const Color kPine{0.10f, 0.28f, 0.16f};
const Color kWall{0.78f, 0.72f, 0.60f};
const Color kRoof{0.55f, 0.18f, 0.12f};
const Color kSlate{0.28f, 0.30f, 0.34f};
const Color kDoor{0.30f, 0.20f, 0.12f};
const Color kStone{0.56f, 0.54f, 0.50f};
const Color kDarkStone{0.40f, 0.39f, 0.37f};
const Color kSandbag{0.62f, 0.56f, 0.38f};
const Color kSteel{0.26f, 0.27f, 0.28f};
const Color kCrate{0.58f, 0.42f, 0.22f};
const Color kCrateBand{0.40f, 0.28f, 0.14f};

// A trunk two units across at the foot, and a canopy of that colour and size above it.
GameObject* Tree(const std::string& name, float height, engine::Vector3 canopy, Color leaves) {
    GameObject* root = PieceKit::Root(name);
    // The cylinder primitive is two units tall, so half the height is both its y scale and its
    // centre: a trunk of 4 has scale 2 and centre 2, and its foot rests on the ground.
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Trunk", kBark, {0.0f, height / 2.0f, 0.0f},
                   {0.8f, height / 2.0f, 0.8f});
    // The -1 sinks the canopy one unit over the trunk's top so the two don't come apart. For the
    // broadleaf, 4 + 2.5 - 1 = 5.5, and a canopy 5 high spans 3 to 8.
    PieceKit::Part(*root, PrimitiveType::Sphere, "Canopy", leaves, {0.0f, height + canopy.y / 2.0f - 1.0f, 0.0f},
                   canopy);
    // The box follows the trunk and leaves the canopy out: it is 1.2 wide round a trunk of 0.8 and
    // as high as the trunk.
    PieceKit::Solid(*root, {0.0f, height / 2.0f, 0.0f}, {1.2f, height, 1.2f});
    return root;
}

GameObject* Pine() {
    GameObject* root = Tree("Tree_Pine", 3.0f, {3.2f, 7.0f, 3.2f}, kPine);
    return root;
}
GameObject* Broadleaf() { return Tree("Tree_Broadleaf", 4.0f, {6.0f, 5.0f, 6.0f}, kLeaves); }
GameObject* Grove() {
    GameObject* root = PieceKit::Root("Tree_Grove");
    const engine::Vector3 spots[] = {{-2.5f, 0.0f, -1.5f}, {2.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 2.5f}};
    for (const engine::Vector3& at : spots) {
        PieceKit::Part(*root, PrimitiveType::Cylinder, "Trunk", kBark, {at.x, 2.0f, at.z}, {0.7f, 2.0f, 0.7f});
        PieceKit::Part(*root, PrimitiveType::Sphere, "Canopy", kLeaves, {at.x, 5.5f, at.z}, {3.6f, 4.5f, 3.6f});
    }
    // One box covers the three trunks together, so the gaps between them are closed as well.
    PieceKit::Solid(*root, {0.0f, 2.0f, 0.0f}, {6.0f, 4.0f, 5.5f});
    return root;
}
GameObject* FallenLog() {
    GameObject* root = PieceKit::Root("Tree_FallenLog");
    // A quarter turn about z lays the cylinder along x: scale 3.5 becomes a length of 7, the same
    // as the box below. The centre height of 0.6 is the log's radius, so it rests on the ground.
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Log", kBark, {0.0f, 0.6f, 0.0f}, {1.2f, 3.5f, 1.2f},
                   {0.0f, 0.0f, 90.0f});
    PieceKit::Part(*root, PrimitiveType::Sphere, "Roots", kDoor, {3.6f, 1.0f, 0.0f}, {1.2f, 2.4f, 2.4f});
    PieceKit::Solid(*root, {0.0f, 0.6f, 0.0f}, {7.0f, 1.2f, 1.2f});
    return root;
}

// Walls with a door, and a ridge roof made of two slabs leaning on each other.
GameObject* House(const std::string& name, engine::Vector3 size, Color roof) {
    GameObject* root = PieceKit::Root(name);
    PieceKit::Block(*root, "Walls", kWall, {}, size);
    // The door is 0.1 thick and centred 0.05 in front of the wall, so its back touches the wall
    // and its face stands clear of it.
    PieceKit::Block(*root, "Door", kDoor, {0.0f, 0.0f, -size.z / 2.0f - 0.05f}, {1.2f, 2.2f, 0.1f});
    const float half = size.z / 2.0f;
    // Length of a slab at 45 degrees that covers half + 0.4 units sideways, which is that width
    // times the root of two. For the cottage half is 2.5, so 0.7071 * 2.9 * 2 is about 4.1.
    // Centred at half / 2, the slab passes the ridge by 0.2 and overhangs the wall by 0.2.
    const float slope = 0.70710678f * (half + 0.4f) * 2.0f;
    for (float side : {-1.0f, 1.0f}) {
        PieceKit::Part(*root, PrimitiveType::Cube, "Roof", roof, {0.0f, size.y + half / 2.0f, side * half / 2.0f},
                       {size.x + 0.6f, 0.25f, slope}, {side * 45.0f, 0.0f, 0.0f});
    }
    // The box ends at the top of the walls; the roof isn't part of it.
    PieceKit::Solid(*root, {0.0f, size.y / 2.0f, 0.0f}, size);
    return root;
}
GameObject* Cottage() { return House("House_Cottage", {5.0f, 3.2f, 5.0f}, kRoof); }
GameObject* LongHouse() { return House("House_Long", {8.0f, 3.0f, 4.5f}, kSlate); }
GameObject* Shed() {
    GameObject* root = PieceKit::Root("House_Shed");
    PieceKit::Block(*root, "Walls", kDoor, {}, {3.5f, 2.4f, 3.0f});
    // The flat roof starts at the walls' height of 2.4 and overhangs them by 0.25 along x and 0.3
    // along z.
    PieceKit::Block(*root, "Roof", kSlate, {0.0f, 2.4f, 0.0f}, {4.0f, 0.2f, 3.6f});
    PieceKit::Solid(*root, {0.0f, 1.2f, 0.0f}, {3.5f, 2.4f, 3.0f});
    return root;
}
GameObject* Tower() { return House("House_Tower", {4.0f, 7.0f, 4.0f}, kRoof); }

// A wall whose top has crumbled to uneven stumps, with rubble at its foot.
GameObject* BrokenWall(const std::string& name, float yaw, float length) {
    GameObject* root = PieceKit::Root(name);
    const float heights[] = {3.5f, 2.2f, 4.2f, 1.2f, 2.8f};
    const float piece = length / 5.0f;
    for (int i = 0; i < 5; ++i) {
        // Subtracting 2 centres the five pieces on the root: a length of 8 gives pieces of 1.6 at
        // -3.2, -1.6, 0, 1.6 and 3.2. A different number of pieces needs the 5 and the 2 changed
        // together with the heights.
        const float along = (static_cast<float>(i) - 2.0f) * piece;
        // The yaw turns each piece about its own middle, not the row as a whole. Both callers pass
        // 0, which keeps the stones in line with the box.
        PieceKit::Block(*root, "Stones", i % 2 == 0 ? kStone : kDarkStone, {along, 0.0f, 0.0f},
                        {piece, heights[i], 0.8f}, yaw);
    }
    PieceKit::Block(*root, "Rubble", kDarkStone, {0.8f, 0.0f, 1.2f}, {1.2f, 0.5f, 0.9f}, 20.0f);
    // One even box 3 high stands in for tops between 1.2 and 4.2, so the dips between the stumps
    // are solid up to that height.
    PieceKit::Solid(*root, {0.0f, 1.5f, 0.0f}, {length, 3.0f, 0.8f});
    return root;
}
GameObject* RuinWall() { return BrokenWall("Ruin_Wall", 0.0f, 8.0f); }
GameObject* RuinCorner() {
    GameObject* root = BrokenWall("Ruin_Corner", 0.0f, 6.0f);
    // The second wall is 5 long and centred at z = 2.5, so it starts on the long wall's line and
    // runs to z = 5 at that wall's left end, x = -3.
    PieceKit::Block(*root, "Stones", kStone, {-3.0f, 0.0f, 2.5f}, {0.8f, 2.6f, 5.0f});
    return root;
}
GameObject* RuinArch() {
    GameObject* root = PieceKit::Root("Ruin_Pillars");
    // Y scales of 2.5 and 1.2 make one pillar 5 tall and the other a stump of 2.4, both standing
    // on the ground.
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Pillar", kStone, {-2.5f, 2.5f, 0.0f}, {1.0f, 2.5f, 1.0f});
    PieceKit::Part(*root, PrimitiveType::Cylinder, "Pillar", kStone, {2.5f, 1.2f, 0.0f}, {1.0f, 1.2f, 1.0f});
    PieceKit::Part(*root, PrimitiveType::Cube, "Fallen", kDarkStone, {1.0f, 0.4f, 1.5f}, {3.0f, 0.8f, 0.9f},
                   {0.0f, 30.0f, 0.0f});
    // The box is 6 wide, from the outer side of one pillar to that of the other, so there is no
    // way through between them.
    PieceKit::Solid(*root, {0.0f, 1.5f, 0.0f}, {6.0f, 3.0f, 1.2f});
    return root;
}

// A curved row of sandbags, two courses high. The battlefield's pieces are built small and
// scaled up to stand as cover against a ten-unit tile.
GameObject* SandbagWall() {
    GameObject* root = PieceKit::Root("Sandbag_Wall");
    for (int course = 0; course < 2; ++course) {
        for (int i = 0; i < 6; ++i) {
            // The lower course lies at -2.5 to 2.5 and the upper one half a bag further, at -2 to
            // 3, so the joints are staggered as in brickwork.
            const float along = (static_cast<float>(i) - 2.5f) * 1.0f + (course == 1 ? 0.5f : 0.0f);
            // A parabola gives the curve: a bag at 2.5 is set back by 0.5, one at 0.5 by only
            // 0.02.
            const float bend = 0.08f * along * along;
            PieceKit::Part(*root, PrimitiveType::Capsule, "Sandbag", kSandbag,
                           {along, 0.3f + 0.5f * static_cast<float>(course), bend}, {0.6f, 0.55f, 0.5f},
                           {0.0f, 0.0f, 90.0f});
        }
    }
    PieceKit::Solid(*root, {0.0f, 0.55f, 0.3f}, {6.5f, 1.1f, 1.2f});
    // The numbers above are in unscaled units. A row 6.5 wide becomes 10.4 here, enough to span a
    // ten-unit tile, so resize the parts and the box with this factor in mind.
    root->transform().localScale(engine::Vector3::one() * 1.6f);
    return root;
}
// Three steel beams crossed at the middle.
GameObject* TankTrap() {
    GameObject* root = PieceKit::Root("Tank_Trap");
    // A beam 2.4 long and 0.3 thick, tilted by 45 degrees, reaches about 0.95 below its middle. At
    // a height of 0.9 its ends just dig into the ground.
    PieceKit::Part(*root, PrimitiveType::Cube, "Beam", kSteel, {0.0f, 0.9f, 0.0f}, {0.3f, 2.4f, 0.3f}, {45.0f, 0.0f, 0.0f});
    PieceKit::Part(*root, PrimitiveType::Cube, "Beam", kSteel, {0.0f, 0.9f, 0.0f}, {0.3f, 2.4f, 0.3f}, {0.0f, 0.0f, 45.0f});
    PieceKit::Part(*root, PrimitiveType::Cube, "Beam", kSteel, {0.0f, 0.9f, 0.0f}, {0.3f, 2.4f, 0.3f},
                   {-45.0f, 90.0f, 0.0f});
    PieceKit::Solid(*root, {0.0f, 0.9f, 0.0f}, {1.8f, 1.8f, 1.8f});
    root->transform().localScale(engine::Vector3::one() * 1.7f);
    return root;
}
GameObject* CrateStack() {
    GameObject* root = PieceKit::Root("Crate_Stack");
    // Two crates on the ground and a third at 1.5, exactly one crate's height, so it rests on
    // both.
    const engine::Vector3 feet[] = {{-0.8f, 0.0f, 0.0f}, {0.8f, 0.0f, 0.1f}, {0.0f, 1.5f, 0.0f}};
    for (const engine::Vector3& at : feet) {
        PieceKit::Block(*root, "Crate", kCrate, at, {1.5f, 1.5f, 1.5f}, at.y > 0.0f ? 15.0f : 0.0f);
        // The band is 0.05 wider than the crate and so shows on all four sides. It has to repeat
        // the crate's turn, 15 degrees for the upper one, or the crate's corners would poke
        // through.
        PieceKit::Block(*root, "Band", kCrateBand, {at.x, at.y + 0.6f, at.z}, {1.55f, 0.25f, 1.55f},
                        at.y > 0.0f ? 15.0f : 0.0f);
    }
    PieceKit::Solid(*root, {0.0f, 1.5f, 0.0f}, {3.1f, 3.0f, 1.6f});
    root->transform().localScale(engine::Vector3::one() * 1.4f);
    return root;
}
GameObject* Bunker() {
    GameObject* root = PieceKit::Root("Battlefield_Bunker");
    PieceKit::Block(*root, "Bunker", kDarkStone, {}, {5.0f, 1.8f, 4.0f});
    // The bunker's front is at z = -2, and the slit sticks out to -2.045, so the two surfaces
    // don't fight for the same pixels.
    PieceKit::Block(*root, "Slit", kSteel, {0.0f, 1.1f, -2.02f}, {3.0f, 0.3f, 0.05f});
    PieceKit::Solid(*root, {0.0f, 0.9f, 0.0f}, {5.0f, 1.8f, 4.0f});
    root->transform().localScale(engine::Vector3::one() * 1.3f);
    return root;
}

// One row of a group's table. In every row the name equals the one the builder gives its root, so
// keep the two alike when renaming.
struct Piece {
    const char* name;
    GameObject* (*build)();
};

// The order counts: the last row of a table is the rare piece, so a new common piece goes in
// before it. The same holds for the three tables below.
const Piece kForest[] = {{"Tree_Pine", Pine}, {"Tree_Broadleaf", Broadleaf}, {"Tree_Grove", Grove},
                         {"Tree_FallenLog", FallenLog}};
const Piece kHouses[] = {{"House_Cottage", Cottage}, {"House_Long", LongHouse}, {"House_Shed", Shed},
                         {"House_Tower", Tower}};
const Piece kRuins[] = {{"Ruin_Wall", RuinWall}, {"Ruin_Corner", RuinCorner}, {"Ruin_Pillars", RuinArch}};
const Piece kBattlefield[] = {{"Sandbag_Wall", SandbagWall}, {"Tank_Trap", TankTrap}, {"Crate_Stack", CrateStack},
                              {"Battlefield_Bunker", Bunker}};

// The array is taken by reference so that its length is deduced; a table can grow without a count
// to keep in step.
template <std::size_t N>
std::vector<engine::Prefab> Names(const Piece (&pieces)[N]) {
    std::vector<engine::Prefab> out;
    for (const Piece& p : pieces) out.emplace_back(p.name);
    return out;
}

template <std::size_t N>
void RegisterAll(const Piece (&pieces)[N]) {
    for (const Piece& p : pieces) engine::Prefab::Register(p.name, p.build);
}

}  // namespace

// Has to run before anything is instantiated from the lists below, which carry names only.
void ObstaclePieces::Register() {
    RegisterAll(kForest);
    RegisterAll(kHouses);
    RegisterAll(kRuins);
    RegisterAll(kBattlefield);
}

std::vector<engine::Prefab> ObstaclePieces::Forest() { return Names(kForest); }
std::vector<engine::Prefab> ObstaclePieces::Houses() { return Names(kHouses); }
std::vector<engine::Prefab> ObstaclePieces::Ruins() { return Names(kRuins); }
std::vector<engine::Prefab> ObstaclePieces::Battlefield() { return Names(kBattlefield); }
