/*
 * Runs a Bow in a small scene with three pooled arrows and checks the cycle of nocking, drawing,
 * loosing and requeueing. SetUp registers the arrow prefab and the scene, loads it and runs one
 * frame. After that the tests steer the bow through the held flag, which it reads by its drawHeld
 * callback, and through Requeue. Frames last 0.02 s, so a number of frames fixes the draw time and
 * with it the launch speed.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/archery/Bow.h"
#include "platform/archery/BowArrow.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace engine;

// An arrow that only counts what its bow asked of it.
class CountingArrow : public BowArrow {
public:
    // Counts calls, so a test can tell an arrow prepared once from one prepared twice or not at
    // all.
    int pooled = 0;
    void PoolTheParticles() override { ++pooled; }
};

class BowTest : public EngineFixture {
protected:
    static constexpr int kArrows = 3;

    void SetUp() override {
        Prefab::Register("BowTestArrow", [] {
            GameObject* arrow = GameObject::Create("BowTestArrow");
            arrow->AddComponent<Rigidbody>()->useGravity(false);
            arrow->AddComponent<CountingArrow>();
            return arrow;
        });
        SceneManager::RegisterScene("bow-range", [this](Scene&) {
            GameObject* archer = GameObject::Create("Bow");
            archer->transform().rotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // shoots along +x
            quiver = &GameObject::Create("Quiver")->transform();
            GameObject* nock = GameObject::Create("Nock");
            nock->transform().SetParent(&archer->transform(), false);
            GameObject* string = GameObject::Create("String");
            string->transform().SetParent(&archer->transform(), false);
            bow = archer->AddComponent<Bow>();
            bow->arrowPrefab = Prefab("BowTestArrow");
            bow->poolSize = kArrows;
            bow->quiver = quiver;
            bow->nockPoint = &nock->transform();
            bow->stringPoint = &string->transform();
            bow->minLaunchSpeed = 10.0f;
            bow->maxLaunchSpeed = 50.0f;
            // With speeds from 10 to 50 and a full draw of one second, half a second should launch
            // at about 10 + 0.5 * 40 = 30.
            bow->fullDrawSeconds = 1.0f;
            // Reads the flag afresh at each call, so a test that changes held is noticed in the
            // next frame.
            bow->drawHeld = [this] { return held; };
        });
        ASSERT_TRUE(runtime.LoadSceneNow("bow-range"));
        Frames(1, 0.02);
    }
    // Holds the draw for that long, in frames of a fiftieth of a second, then lets go.
    GameObject* DrawAndLoose(int frames) {
        held = true;
        Frames(frames, 0.02);
        // Must be read before the string is let go, since loosing clears it; it is null when the
        // pool had no arrow to nock.
        GameObject* arrow = bow->nocked();
        held = false;
        // The bow learns of the release only when a frame runs.
        Frames(1, 0.02);
        return arrow;
    }

    Handle<Bow> bow;
    Handle<Transform> quiver;
    bool held = false;
};

TEST_F(BowTest, ItMakesItsArrowsOnceAndParksThemInTheQuiver) {
    ASSERT_EQ(bow->projectilePool.size(), static_cast<std::size_t>(kArrows));
    for (const Handle<GameObject>& arrow : bow->projectilePool) {
        EXPECT_FALSE(arrow->activeSelf());
        EXPECT_EQ(arrow->transform().parent(), quiver.get());
        auto* flying = arrow->GetComponent<CountingArrow>();
        EXPECT_EQ(flying->pooled, 1);
        EXPECT_EQ(flying->bowScript.get(), bow.get());
        EXPECT_EQ(flying->quiver.get(), quiver.get());
        EXPECT_EQ(flying->rigid.get(), arrow->GetComponent<Rigidbody>());
    }
}

TEST_F(BowTest, HeldTheDrawNocksTheFirstArrowAndPullsTheString) {
    GameObject* first = bow->projectilePool.front().get();
    held = true;
    // 25 frames of 0.02 s make 0.5 s, half of the full draw; the tolerance of 0.03 below leaves
    // room for one frame more or less.
    Frames(25, 0.02);
    ASSERT_EQ(bow->nocked(), first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), bow->nockPoint.get());
    EXPECT_TRUE(first->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_NEAR(bow->drawAmount(), 0.5f, 0.03f);
    // The string moves back along the bow's own z axis, against the direction of the shot, in
    // proportion to the draw.
    EXPECT_NEAR(bow->stringPoint->localPosition().z, -bow->stringPull * bow->drawAmount(), 1e-4f);
    EXPECT_EQ(bow->projectilePool.size(), static_cast<std::size_t>(kArrows - 1));
}

TEST_F(BowTest, LetGoTheArrowFliesAlongTheBowFasterTheLongerTheDraw) {
    GameObject* half = DrawAndLoose(25);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->transform().parent(), nullptr);
    auto* body = half->GetComponent<Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    // The prefab switched gravity off, so finding it on shows that the launch changed it.
    EXPECT_TRUE(body->useGravity());
    const Vector3 halfVelocity = body->velocity();
    EXPECT_GT(halfVelocity.x, 25.0f);
    EXPECT_LT(halfVelocity.x, 35.0f);
    EXPECT_NEAR(bow->stringPoint->localPosition().z, 0.0f, 1e-5f);
    // 80 frames are 1.6 s, past the full draw. The draw must stop growing at one second, or the
    // speed would reach 10 + 1.6 * 40 = 74 instead of 50.
    GameObject* full = DrawAndLoose(80);
    EXPECT_NEAR(full->GetComponent<Rigidbody>()->velocity().x, 50.0f, 1.5f);
    EXPECT_EQ(bow->nocked(), nullptr);
}

TEST_F(BowTest, ArrowsComeRoundInTheOrderTheyCameBackAndOnlyOnceEach) {
    GameObject* first = DrawAndLoose(5);
    GameObject* second = DrawAndLoose(5);
    GameObject* third = DrawAndLoose(5);
    EXPECT_TRUE(bow->projectilePool.empty());
    // With every arrow out, a draw nocks nothing.
    held = true;
    Frames(5, 0.02);
    EXPECT_EQ(bow->nocked(), nullptr);
    held = false;
    bow->Requeue(*second);
    // A second return of an arrow already in the pool must add nothing: three calls leave two
    // entries.
    bow->Requeue(*second);
    bow->Requeue(*first);
    EXPECT_EQ(bow->projectilePool.size(), 2u);
    EXPECT_EQ(DrawAndLoose(5), second);
    EXPECT_EQ(DrawAndLoose(5), first);
    EXPECT_NE(third, nullptr);
}

}  // namespace
