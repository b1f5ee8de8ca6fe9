/*
 * Checks the order in which behaviours and process-wide listeners hear of focus, quitting and
 * destruction, and that a realtime call keeps its due time while game time stands still and scenes
 * change.
 */
#include <gtest/gtest.h>

#include "Trace.h"

using namespace engine;

namespace {

// Writes each call into a vector it does not own; that vector must outlive the runtime, since
// destruction writes to it too.
class Listener : public Behaviour {
public:
    explicit Listener(std::vector<std::string>* calls) : calls_(calls) {}
    void OnApplicationFocus(bool focus) override { calls_->push_back(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { calls_->push_back("quit"); }
    void OnDestroy() override { calls_->push_back("destroy"); }

private:
    std::vector<std::string>* calls_;
};

TEST(ApplicationTest, FocusAndQuitReachActiveBehavioursBeforeTheSceneGoes) {
    std::vector<std::string> seen;
    std::vector<std::string> slept;
    const int ending = Application::quitting().AddListener([&] { seen.push_back("ending"); });
    {
        Runtime runtime;
        GameObject::Create("l")->AddComponent<Listener>(&seen);
        // The component is added while its object is still active, so it wakes before being
        // switched off.
        GameObject::Create("s")->AddComponent<Listener>(&slept)->gameObject().SetActive(false);
        runtime.NotifyFocus(false);
        runtime.NotifyFocus(true);
        Application::Quit();
        EXPECT_TRUE(Application::isQuitting());
        runtime.Shutdown();
    }
    // The handler holds a reference to a local vector, so it must not stay on the process-wide
    // event.
    Application::quitting().RemoveListener(ending);
    // The process-wide parts hear of the end once, after the scene has gone.
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "focus", "quit", "destroy", "ending"}));
    // Inactive: no focus or quit calls, but it was awake, so it is told of its end.
    EXPECT_EQ(slept, (std::vector<std::string>{"destroy"}));
}

TEST(ApplicationTest, RealtimeCallsRunThroughThePauseAndAcrossSceneLoads) {
    Runtime runtime;
    SceneManager::RegisterScene("x", [](Scene&) {});
    int calls = 0;
    runtime.CallAfterRealtime(0.5, [&] { ++calls; });
    Time::timeScale(0.0f);
    // Four frames bring real time to 0.4 s, short of 0.5; the fifth, after the load, reaches it.
    for (int i = 0; i < 4; ++i) runtime.RunFrame(0.1);
    runtime.LoadSceneNow("x");
    EXPECT_EQ(calls, 0);
    runtime.RunFrame(0.1);
    EXPECT_EQ(calls, 1);
    // A further full second shows the call is not repeated.
    runtime.RunFrame(1.0);
    EXPECT_EQ(calls, 1);
}

}  // namespace
