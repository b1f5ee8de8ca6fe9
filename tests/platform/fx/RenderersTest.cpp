/*
 * Checks the points that trail and line renderers hold. A trail collects points as its object
 * moves from frame to frame and loses them with age, while a line keeps the points it is given and
 * works out their world positions on request.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/fx/LineRenderer.h"
#include "platform/fx/TrailRenderer.h"

using namespace engine;

namespace {

class RenderersTest : public EngineFixture {};

TEST_F(RenderersTest, ATrailFollowsItsObjectAndFadesWhileHidden) {
    GameObject* bullet = GameObject::Create("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.1f;
    // Each step of 1 unit is over this distance and adds a point, and the five frames take 0.05 s,
    // so none has reached the age of 0.1 s.
    trail->minVertexDistance = 0.5f;
    for (int i = 0; i < 5; ++i) {
        bullet->transform().position({static_cast<float>(i), 0, 0});
        Frames(1, 0.01);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(trail->GetPosition(4), Vector3(4, 0, 0));
    trail->enabled(false);  // the pooled bullet hides
    Frames(20, 0.01);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->enabled(true);
    bullet->transform().position({50, 0, 0});
    // A single point shows that no stretch is drawn from the old place at x = 4 to the new one.
    Frames(1, 0.01);
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->GetPosition(0), Vector3(50, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderersTest, ALineInLocalSpaceIsDrawnFromItsObject) {
    GameObject* laser = GameObject::Create("Laser");
    laser->transform().position({0, 1, 0});
    auto* line = laser->AddComponent<LineRenderer>();
    line->useWorldSpace = false;
    line->SetPosition(1, {0, 0, 10});
    EXPECT_EQ(line->WorldPosition(1), Vector3(0, 1, 10));
    // Index 1 was accepted without a resize, but index 2 draws a warning until positionCount makes
    // room.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(warnings.size(), 1u);
    line->positionCount(3);
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(line->GetPosition(2), Vector3(1, 1, 1));
}

}  // namespace
