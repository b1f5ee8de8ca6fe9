/*
 * Spreads one aim point per pellet over a plane ahead of the weapon. Start makes the points as
 * children of this object and keeps them in targets, RandomizeTargets moves those same points
 * again, and AimPoint reads back a world position.
 */
#include "combat/TargetToLookAt.h"

#include "data/DoubleBarrel_Data.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

#include <algorithm>

void TargetToLookAt::Start() {
    const float r = DoubleBarrel_Data::Recoil();
    transform().localPosition({0.0f, 0.0f, DoubleBarrel_Data::Range()});
    const int count = DoubleBarrel_Data::ClipSize();
    targets.clear();
    for (int i = 0; i < count; ++i) {
        engine::Transform* point = MakeAimPoint();
        const float u = engine::Random::Range(-r, r);
        const float v = engine::Random::Range(-r, r);
        // Local z stays 0, so the point keeps the range given to its parent above.
        point->localPosition({u, v, 0.0f});
        targets.emplace_back(point);
    }
}

engine::Transform* TargetToLookAt::MakeAimPoint() {
    engine::GameObject* point = target ? engine::Instantiate(target, transform().position(), engine::Quaternion::identity())
                                       : engine::GameObject::Create("Pellet Aim Point");
    point->transform().SetParent(&transform(), true);
    return &point->transform();
}

void TargetToLookAt::RandomizeTargets() {
    const float r = DoubleBarrel_Data::Recoil();
    const int count = DoubleBarrel_Data::ClipSize();
    // Never past the points made at the start, however far the pellet count grew since.
    for (int i = 0; i < count && i < static_cast<int>(targets.size()); ++i) {
        const float u = engine::Random::Range(-r, r);
        const float v = engine::Random::Range(-r, r);
        if (engine::Transform* point = targets[static_cast<std::size_t>(i)].get()) point->localPosition({u * r, v * r, 0.0f});
    }
}

engine::Vector3 TargetToLookAt::AimPoint(int pellet) const {
    // Starts at the pellet's own index and walks down to the nearest point that still exists: with
    // 8 points, pellet 10 starts at 7 and takes 6 if 7 is gone. An empty list starts at -1 and
    // skips the loop.
    for (int i = std::min(pellet, static_cast<int>(targets.size()) - 1); i >= 0; --i)
        if (const engine::Transform* point = targets[static_cast<std::size_t>(i)].get()) return point->position();
    return transform().position();
}
