#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CallScheduler.h"
#include "platform/core/Clock.h"
#include "platform/core/DestroyQueue.h"
#include "platform/core/FramePhase.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;
class Scene;
class Subsystem;

// The running game: the active scene, the frame loop and the parts it is made of (the clock,
// delayed calls, routines, the destroy queue and the scene loader). One exists at a time;
// tests make a fresh one per case.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Loads a scene at once (start-up); false when no scene has that name.
    bool LoadSceneNow(const std::string& name);
    // One frame of the loop, with realDeltaSeconds of real time since the last one.
    void RunFrame(double realDeltaSeconds);
    // OnApplicationQuit to every behaviour, then the scene is unloaded, then Application::quitting.
    void Shutdown();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool focused() const { return focused_; }

    // Owns the subsystem; frame hooks run in the order added, and subsystems are destroyed
    // in the reverse order.
    template <class T>
    T* AddSubsystem(std::unique_ptr<T> subsystem) {
        T* raw = subsystem.get();
        subsystems_.push_back(std::move(subsystem));
        return raw;
    }
    template <class T>
    T* GetSubsystem() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    Scene& scene() { return *scene_; }
    TimeState& clock() { return clock_.state(); }
    const TimeState& clock() const { return clock_.state(); }

    // Calls fn after a span of real time, across scene loads and the pause.
    void CallAfterRealtime(double seconds, std::function<void()> fn);

private:
    // The object model's way in (RuntimeAccess.h).
    friend class RuntimeAccess;
    struct RealtimeCall {
        double due = 0.0;
        std::function<void()> fn;
    };

    void PlaceTree(GameObject* root);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Object* target, float delay);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunPhase(FramePhase phase);
    void RunRealtimeCalls();
    void ProcessDestroys();
    void ApplyPendingLoad();
    void UnloadActiveScene();
    void SweepScene();

    static Runtime* current_;
    Runtime* previous_ = nullptr;

    Clock clock_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    CallScheduler calls_;
    RoutineScheduler routines_;
    DestroyQueue destroys_;
    SceneLoader loader_;
    int stagingDepth_ = 0;
    std::int64_t behaviourOrder_ = 0;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool shutDown_ = false;

    std::vector<Behaviour*> pendingStarts_;
    std::vector<Behaviour*> startBatch_;
    std::vector<RealtimeCall> realtimeCalls_;
};

}  // namespace engine
