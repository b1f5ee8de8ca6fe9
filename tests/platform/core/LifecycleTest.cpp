/*
 * Checks when objects and components receive their callbacks. Tests build objects directly or
 * through a registered scene or prefab, step the runtime one frame at a time, and compare the
 * shared trace with the exact expected order. The trace is usually cleared between phases, so a
 * list holds just the calls caused by the step before it. Where an object may have died, a Handle
 * is asked instead of the raw pointer, which would dangle.
 */
#include <gtest/gtest.h>

#include "Trace.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Lines trace;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;

    // The ASSERT leaves just this helper when it fails; the calling test carries on with whatever
    // was loaded.
    void LoadTwoObjectScene() {
        SceneManager::RegisterScene("two", [this](Scene&) {
            MakeTraced(trace, "A");
            MakeTraced(trace, "B");
        });
        ASSERT_TRUE(runtime.LoadSceneNow("two"));
    }
};

TEST_F(LifecycleTest, LoadedSceneRunsEveryAwakeBeforeAnyStartAndStartsBeforeTheFirstFrame) {
    LoadTwoObjectScene();
    // Awake and OnEnable run as a pair per object, while Start is a second pass over both objects,
    // finished before LoadSceneNow returns.
    EXPECT_EQ(trace, (Lines{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "A:Start", "B:Start"}));
    trace.clear();
    runtime.RunFrame(0.02);
    // Each phase covers both objects before the next phase begins, and a frame of 0.02 yields one
    // fixed step.
    EXPECT_EQ(trace, (Lines{"A:FixedUpdate", "B:FixedUpdate", "A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
}

// An object made during Update gets Awake and OnEnable at once, but no frame call
// until its Start on the next frame.
class Spawner : public Behaviour {
public:
    explicit Spawner(Lines* trace) : trace_(trace) {}
    void Update() override {
        // Without the flag the second frame would make another C and add its Awake and OnEnable to
        // the trace.
        if (!spawned_) {
            spawned_ = true;
            MakeTraced(*trace_, "C");
        }
    }

private:
    Lines* trace_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectMadeMidFrameStartsOnTheNextFrame) {
    SceneManager::RegisterScene("spawn", [this](Scene&) { GameObject::Create("S")->AddComponent<Spawner>(&trace); });
    runtime.LoadSceneNow("spawn");
    runtime.RunFrame(0.02);
    // C exists before this frame's LateUpdate phase, yet gets no call from it. S writes nothing,
    // as Spawner does not trace.
    EXPECT_EQ(trace, (Lines{"C:Awake", "C:OnEnable"}));
    trace.clear();
    runtime.RunFrame(0.02);
    EXPECT_EQ(trace, (Lines{"C:Start", "C:FixedUpdate", "C:Update", "C:LateUpdate"}));
}

TEST_F(LifecycleTest, SetActiveOnASubtreeCallsEveryObjectParentFirst) {
    GameObject* parent = MakeTraced(trace, "P");
    GameObject* child = MakeTraced(trace, "C");
    child->transform().SetParent(&parent->transform());
    GameObject* hidden = MakeTraced(trace, "H");
    // H is switched off by its own flag before it joins the tree, so toggling P must pass over it
    // in both directions.
    hidden->SetActive(false);
    hidden->transform().SetParent(&child->transform());
    trace.clear();

    parent->SetActive(false);
    EXPECT_EQ(trace, (Lines{"P:OnDisable", "C:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // Switching off a parent leaves the child's own flag alone; just the state derived from its
    // ancestors changes. That is how C comes back when P does.
    EXPECT_TRUE(child->activeSelf());
    trace.clear();

    parent->SetActive(true);
    EXPECT_EQ(trace, (Lines{"P:OnEnable", "C:OnEnable"}));
    trace.clear();
    // H's own flag was the last thing holding it back, as P and C are active again. Awake is not
    // repeated, having run when H was made.
    hidden->SetActive(true);
    EXPECT_EQ(trace, (Lines{"H:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsAwakeOnlyWhenFirstActivated) {
    // Callbacks are held back while a scene builder runs, so L is already inactive when they would
    // be due. It gets no Awake, and no OnDisable either.
    SceneManager::RegisterScene("lazy", [this](Scene&) { MakeTraced(trace, "L")->SetActive(false); });
    runtime.LoadSceneNow("lazy");
    runtime.RunFrame(0.02);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(GameObject::Find("L"), nullptr);  // inactive objects are not found
}

TEST_F(LifecycleTest, DestroyRunsAtTheEndOfTheFrameAndHandlesReadNullAfter) {
    LoadTwoObjectScene();
    GameObject* a = GameObject::Find("A");
    Handle<GameObject> handle(a);
    Handle<TraceBehaviour> component(a->GetComponent<TraceBehaviour>());
    trace.clear();

    Object::Destroy(a);
    Object::Destroy(a);  // twice is harmless
    // Destroy only queues the object, so the handle still reads as set until the frame has run.
    // After that, a must not be dereferenced.
    EXPECT_TRUE(handle);
    runtime.RunFrame(0.02);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    // One line per callback shows that the second Destroy did not queue A twice. Only matches the
    // whole callback name: asking for Update leaves out FixedUpdate and LateUpdate.
    EXPECT_EQ(Only(trace, "OnDisable"), (Lines{"A:OnDisable"}));
    EXPECT_EQ(Only(trace, "OnDestroy"), (Lines{"A:OnDestroy"}));
    // A still took its part in the frame it was destroyed in.
    EXPECT_EQ(Only(trace, "Update"), (Lines{"A:Update", "B:Update"}));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndLeavesTheParentAtOnce) {
    GameObject* parent = MakeTraced(trace, "P");
    GameObject* child = MakeTraced(trace, "C");
    GameObject* grandchild = MakeTraced(trace, "G");
    child->transform().SetParent(&parent->transform());
    grandchild->transform().SetParent(&child->transform());
    Handle<GameObject> g(grandchild);

    // The link to the parent is cut inside Destroy, but the objects die at the end of the frame.
    // The grandchild goes too, though it was never named.
    Object::Destroy(child);
    EXPECT_EQ(parent->transform().childCount(), 0);
    runtime.RunFrame(0.02);
    EXPECT_FALSE(g);
    EXPECT_TRUE(Handle<GameObject>(parent));
}

// Leaves a marker hanging from its own object as it goes.
class Marked : public Behaviour {
public:
    void OnDestroy() override {
        GameObject* marker = GameObject::Create("marker");
        marker->transform().SetParent(&transform(), false);
        left = Handle<GameObject>(marker);
    }
    // Static because the component is gone by the time the test reads it.
    static inline Handle<GameObject> left;
};

TEST_F(LifecycleTest, NothingCanBeParentedUnderAnObjectBeingDestroyed) {
    GameObject* dying = GameObject::Create("dying");
    dying->AddComponent<Marked>();
    Object::Destroy(dying);
    runtime.RunFrame(0.02);
    ASSERT_FALSE(Marked::left.IsNull());
    EXPECT_EQ(Marked::left->transform().parent(), nullptr);  // it stays in the scene on its own
    // A second frame shows that the marker was not queued along with the object it tried to join.
    runtime.RunFrame(0.02);
    EXPECT_TRUE(Marked::left->activeInHierarchy());
    // The static handle would otherwise outlive this test's runtime and carry over into later
    // tests.
    Marked::left.Reset();
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* a = MakeTraced(trace, "A");
    Handle<GameObject> handle(a);
    Object::Destroy(a, 0.1f);
    // Five frames of 0.02 merely reach the 0.1 delay, and the object is still there; the sixth, at
    // 0.12, passes it.
    for (int i = 0; i < 5; ++i) runtime.RunFrame(0.02);
    EXPECT_TRUE(handle);
    runtime.RunFrame(0.02);
    EXPECT_FALSE(handle);
}

// Destroys every other object with the same tag while the frame walks over them.
class Killer : public Behaviour {
public:
    void Update() override {
        for (GameObject* o : GameObject::FindGameObjectsWithTag("Victim"))
            if (o != &gameObject()) Object::Destroy(o);
    }
};

TEST_F(LifecycleTest, DestroyingOthersDuringUpdateIsSafeAndTakesEffectAtTheEndOfTheFrame) {
    for (int i = 0; i < 5; ++i) {
        GameObject* o = GameObject::Create("V" + std::to_string(i));
        o->tag("Victim");
        o->AddComponent<Killer>();
    }
    // If Destroy acted at once, V0 would remove the other four before they ran and survive with a
    // count of 1. Zero needs the others to have run as well.
    runtime.RunFrame(0.02);
    // Each killer still ran this frame, so each was destroyed by another.
    EXPECT_EQ(GameObject::CountWithTag("Victim"), 0);
    // Another frame checks that the walk copes with the removed entries.
    runtime.RunFrame(0.02);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsButIsStillAwake) {
    GameObject* a = MakeTraced(trace, "A");
    auto* b = a->GetComponent<TraceBehaviour>();
    // Uses up the pending Start, so it cannot appear in the later lists.
    runtime.RunFrame(0.02);
    trace.clear();
    b->enabled(false);
    runtime.RunFrame(0.02);
    EXPECT_EQ(trace, (Lines{"A:OnDisable"}));
    trace.clear();
    b->enabled(true);
    runtime.RunFrame(0.02);
    // Enabling again repeats OnEnable but neither Awake nor Start.
    EXPECT_EQ(trace, (Lines{"A:OnEnable", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsEnabled) {
    GameObject* a = GameObject::Create("A");
    auto* b = a->AddComponent<TraceBehaviour>(&trace, "A");
    // Awake and OnEnable already ran inside AddComponent; just the Start due on the next frame is
    // held back.
    b->enabled(false);
    runtime.RunFrame(0.02);
    EXPECT_EQ(trace, (Lines{"A:Awake", "A:OnEnable", "A:OnDisable"}));
    trace.clear();
    b->enabled(true);
    runtime.RunFrame(0.02);
    EXPECT_EQ(trace, (Lines{"A:OnEnable", "A:Start", "A:FixedUpdate", "A:Update", "A:LateUpdate"}));
}

TEST_F(LifecycleTest, TagLookupsSeeOnlyActiveObjectsEarliestFirst) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    second->tag("Zombi");
    first->tag("Zombi");  // retagged later, but created earlier
    EXPECT_EQ(GameObject::FindWithTag("Zombi"), first);
    // An inactive object drops out of both the lookup and the count, so the next one in creation
    // order is found.
    first->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Zombi"), second);
    EXPECT_EQ(GameObject::CountWithTag("Zombi"), 1);
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
}

struct Marker : Behaviour {};

TEST_F(LifecycleTest, ComponentLookupsInChildrenAndParent) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid");
    GameObject* leaf = GameObject::Create("leaf");
    mid->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&mid->transform());
    auto* marker = leaf->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), marker);
    // The search upwards begins at the object itself, so leaf's own Transform is found before
    // mid's.
    EXPECT_EQ(leaf->GetComponentInParent<Transform>(), &leaf->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), marker);
    // Leaf's own flag stays on, but an inactive ancestor hides it from the search unless inactive
    // objects are asked for.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), marker);
}

TEST_F(LifecycleTest, DestroyedComponentLeavesItsObject) {
    GameObject* a = MakeTraced(trace, "A");
    Object::Destroy(a->GetComponent<TraceBehaviour>());
    runtime.RunFrame(0.02);
    // The pointer a is still good after the frame, because the component alone was destroyed.
    EXPECT_EQ(a->GetComponent<TraceBehaviour>(), nullptr);
    EXPECT_TRUE(Handle<GameObject>(a));
}

TEST_F(LifecycleTest, PrefabBuilderObjectsGetNoCallsUntilPlaced) {
    Prefab::Register("Zombie", [this] {
        GameObject* root = MakeTraced(trace, "Z");
        // Runs inside the builder, after the root already has its component: no Awake has been
        // sent yet.
        EXPECT_TRUE(trace.empty());
        GameObject* head = MakeTraced(trace, "Head");
        head->transform().SetParent(&root->transform(), false);
        return root;
    });
    GameObject* z = Instantiate(Prefab("Zombie"), Vector3{1, 2, 3}, Quaternion::identity());
    ASSERT_NE(z, nullptr);
    // Awake comes once the builder has returned, root before child, so both see the finished
    // hierarchy.
    EXPECT_EQ(trace, (Lines{"Z:Awake", "Z:OnEnable", "Head:Awake", "Head:OnEnable"}));
    EXPECT_EQ(z->transform().position(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Instantiate(Prefab("NoSuchPrefab")), nullptr);
}

TEST_F(LifecycleTest, SceneUnloadDestroysEveryObjectWithCallbacks) {
    LoadTwoObjectScene();
    SceneManager::RegisterScene("empty", [](Scene&) {});
    trace.clear();
    runtime.LoadSceneNow("empty");
    // Unloading needs no frame. Each object finishes OnDisable and OnDestroy before the next
    // begins, and the new scene is empty, so nothing else is traced.
    EXPECT_EQ(trace, (Lines{"A:OnDisable", "A:OnDestroy", "B:OnDisable", "B:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

}  // namespace
