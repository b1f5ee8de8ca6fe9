/*
 * Gives the linked cube a random orientation at start, drawing the three Euler angles
 * independently from one table.
 */
#include "world/SideWallRandomRotate.h"

#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

namespace {
float DrawOne() {
    // The table holds 0 three times among its nine entries, which weights the draw towards an
    // unturned axis.
    return SideWallRandomRotate::kAngles[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(SideWallRandomRotate::kAngles.size())))];
}
}  // namespace

engine::Vector3 SideWallRandomRotate::DrawAngles() {
    const float a = DrawOne();
    const float b = DrawOne();
    const float c = DrawOne();
    return {a, b, c};
}

void SideWallRandomRotate::Start() {
    if (!portalCube) return;
    portalCube->transform().rotation(engine::Quaternion::Euler(DrawAngles()));
}
