/*
 * Checks how one scene replaces another: at once through LoadSceneNow, at the end of the current
 * frame through LoadScene, or on the following frame through LoadSceneAsync. Scenes are registered
 * as builder functions under a name. Tests then watch the active scene's name, the returned
 * operation, handles and the trace to see when the old scene goes and the new one starts.
 */
#include <gtest/gtest.h>

#include "Trace.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Asks for a scene once, from inside a frame, as the game's buttons do.
class Loader : public Behaviour {
public:
    explicit Loader(std::shared_ptr<AsyncOperation>* out) : out_(out) {}
    void Update() override {
        // The caller's pointer serves as both result and flag: once it holds an operation, later
        // frames ask for nothing more.
        if (!*out_) *out_ = SceneManager::LoadSceneAsync("second");
    }

private:
    std::shared_ptr<AsyncOperation>* out_;
};

TEST(SceneLoadTest, AsynchronousLoadCompletesOnTheNextFrameWithUnloadCallbacks) {
    // Declared before the runtime, so it is destroyed after it and can still take lines during
    // teardown.
    Lines trace;
    Runtime runtime;
    std::shared_ptr<AsyncOperation> operation;
    SceneManager::RegisterScene("first", [&](Scene&) {
        MakeTraced(trace, "Old");
        GameObject::Create("loader")->AddComponent<Loader>(&operation);
    });
    SceneManager::RegisterScene("second", [&](Scene&) { MakeTraced(trace, "New"); });
    runtime.LoadSceneNow("first");
    // Added after the first load, so the trace holds no notice for that one.
    SceneManager::AddSceneUnloaded([&](const std::string& name) { trace.push_back("unloaded:" + name); });
    SceneManager::AddSceneLoaded([&](const std::string& name) { trace.push_back("loaded:" + name); });
    trace.clear();

    runtime.RunFrame(0.02);
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->isDone);
    EXPECT_EQ(SceneManager::activeSceneName(), "first");
    trace.clear();
    runtime.RunFrame(0.02);
    EXPECT_TRUE(operation->isDone);
    EXPECT_EQ(SceneManager::activeSceneName(), "second");
    // The old scene gets a whole last frame before it is torn down. The loaded notice comes after
    // the new objects have run Start, not just Awake.
    EXPECT_EQ(trace, (Lines{"Old:FixedUpdate", "Old:Update", "Old:LateUpdate", "Old:OnDisable", "Old:OnDestroy",
                            "unloaded:first", "New:Awake", "New:OnEnable", "New:Start", "loaded:second"}));
}

TEST(SceneLoadTest, SynchronousLoadReplacesTheSceneAtTheEndOfThisFrame) {
    Runtime runtime;
    SceneManager::RegisterScene("a", [](Scene&) {});
    SceneManager::RegisterScene("b", [](Scene&) {});
    runtime.LoadSceneNow("a");
    SceneManager::LoadScene("b");
    // The request is only noted here; the running scene stays until the frame ends.
    EXPECT_EQ(SceneManager::activeSceneName(), "a");
    runtime.RunFrame(0.02);
    EXPECT_EQ(SceneManager::activeSceneName(), "b");
}

TEST(SceneLoadTest, UnknownSceneIsRefusedAndTheSceneStays) {
    Runtime runtime;
    SceneManager::RegisterScene("a", [](Scene&) {});
    runtime.LoadSceneNow("a");
    EXPECT_FALSE(runtime.LoadSceneNow("nowhere"));
    auto operation = SceneManager::LoadSceneAsync("nowhere");
    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    EXPECT_EQ(SceneManager::activeSceneName(), "a");
    // An unknown name still yields an operation, already done, so a caller waiting on it does not
    // hang.
    EXPECT_TRUE(operation->isDone);
}

TEST(SceneLoadTest, ASecondRequestWhileOneIsPendingIsIgnored) {
    Runtime runtime;
    SceneManager::RegisterScene("a", [](Scene&) {});
    SceneManager::RegisterScene("b", [](Scene&) {});
    SceneManager::RegisterScene("c", [](Scene&) {});
    runtime.LoadSceneNow("a");
    auto first = SceneManager::LoadSceneAsync("b");
    auto second = SceneManager::LoadSceneAsync("c");
    // The caller asking for c is handed the operation that loads b.
    EXPECT_EQ(first, second);
    runtime.RunFrame(0.02);
    runtime.RunFrame(0.02);
    EXPECT_EQ(SceneManager::activeSceneName(), "b");
    // One more frame shows that c was dropped, not queued behind b.
    runtime.RunFrame(0.02);
    EXPECT_EQ(SceneManager::activeSceneName(), "b");
}

struct Probe : Behaviour {};

TEST(SceneLoadTest, FindObjectOfTypeGivesTheEarliestActiveOne) {
    Runtime runtime;
    GameObject* hidden = GameObject::Create("hidden");
    auto* hiddenProbe = hidden->AddComponent<Probe>();
    hidden->SetActive(false);
    auto* shown = GameObject::Create("shown")->AddComponent<Probe>();
    GameObject::Create("later")->AddComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), shown);
    // Passing true includes inactive objects, and hidden was created first.
    EXPECT_EQ(FindObjectOfType<Probe>(true), hiddenProbe);
}

TEST(SceneLoadTest, HandlesToTheOldSceneReadNullAfterALoad) {
    Runtime runtime;
    SceneManager::RegisterScene("a", [](Scene&) { GameObject::Create("keeper"); });
    SceneManager::RegisterScene("b", [](Scene&) {});
    runtime.LoadSceneNow("a");
    Handle<GameObject> keeper(GameObject::Find("keeper"));
    ASSERT_TRUE(keeper);
    runtime.LoadSceneNow("b");
    // No frame is needed: the old scene's objects are destroyed before LoadSceneNow returns.
    EXPECT_FALSE(keeper);
}

// Leaves something behind when it goes, as a dying zombie drops its loot; a stubborn one
// drops another of its kind.
class Dropper : public Behaviour {
public:
    Dropper(Lines* trace, bool stubborn) : trace_(trace), stubborn_(stubborn) {}
    void OnDestroy() override {
        // Each stubborn drop makes another as it dies, so the chain has no end of its own; the
        // unloading has to stop it.
        if (stubborn_) GameObject::Create("Drop")->AddComponent<Dropper>(trace_, true);
        else MakeTraced(*trace_, "Drop");
    }

private:
    Lines* trace_;
    bool stubborn_;
};

// A fight with one zombie, then the menu.
void FightThenMenu(Runtime& runtime, Lines& trace, bool stubborn) {
    // The flag is captured by value, while the trace is shared by reference and must outlive the
    // registered builder's use.
    SceneManager::RegisterScene("fight", [&trace, stubborn](Scene&) {
        GameObject::Create("zombie")->AddComponent<Dropper>(&trace, stubborn);
    });
    SceneManager::RegisterScene("menu", [&trace](Scene&) { MakeTraced(trace, "Menu"); });
    runtime.LoadSceneNow("fight");
    runtime.LoadSceneNow("menu");
}

TEST(SceneLoadTest, ObjectsMadeWhileTheSceneUnloadsGoWithIt) {
    Lines trace;
    Runtime runtime;
    FightThenMenu(runtime, trace, false);
    // The drop is made in the middle of unloading, gets its full teardown without ever reaching
    // Start, and is gone before the menu is built.
    EXPECT_EQ(trace, (Lines{"Drop:Awake", "Drop:OnEnable", "Drop:OnDisable", "Drop:OnDestroy", "Menu:Awake",
                            "Menu:OnEnable", "Menu:Start"}));
    EXPECT_EQ(GameObject::Find("Drop"), nullptr);
}

TEST(SceneLoadTest, ADropThatAlwaysDropsAgainStillEndsWithItsScene) {
    Lines trace;
    Runtime runtime;
    FightThenMenu(runtime, trace, true);
    // Getting this far shows that the unload came to an end. The extra frame gives any leftover
    // drop a chance to show itself.
    runtime.RunFrame(0.02);
    EXPECT_EQ(GameObject::Find("Drop"), nullptr);
    EXPECT_EQ(Only(trace, "Start"), (Lines{"Menu:Start"}));
}

}  // namespace
