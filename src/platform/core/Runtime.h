#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;
class Scene;
class Subsystem;

// The clock as the frame loop keeps it.
struct TimeState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// The running game: the active scene, the clock, the frame loop and its queues.
// One exists at a time; tests make a fresh one per case.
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
    // OnApplicationQuit to every behaviour, then the scene is unloaded.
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
    TimeState& clock() { return clock_; }
    const TimeState& clock() const { return clock_; }

    // Calls fn after a span of real time, across scene loads and the pause.
    void CallAfterRealtime(double seconds, std::function<void()> fn);

    // Used by the object model, not by game code.
    bool staging() const { return stagingDepth_ > 0; }
    void BeginStaging() { ++stagingDepth_; }
    void EndStaging() { --stagingDepth_; }
    void PlaceTree(GameObject* root);
    void QueueStart(Behaviour* behaviour);
    void QueueDestroy(Object* target, float delay);
    std::int64_t NextBehaviourOrder() { return ++behaviourOrder_; }
    // Null for a synchronous load; a later request while one is pending is ignored.
    std::shared_ptr<AsyncOperation> RequestSceneLoad(const std::string& name, bool async);

    void AddDelayedCall(Behaviour* target, const std::string& method, float delay, float rate, bool repeating);
    void CancelDelayedCalls(const Behaviour* target, const std::string* method);
    bool HasDelayedCall(const Behaviour* target, const std::string* method) const;

    Coroutine StartRoutine(Behaviour* owner, Routine routine, const std::string& name);
    void StopRoutine(int id);
    void StopRoutines(const Behaviour* owner, const std::string* name);
    bool RoutineFinished(int id) const;

    int AddSceneCallback(bool onLoad, SceneManager::SceneCallback callback);
    void RemoveSceneCallback(int id);

private:
    struct DelayedCall {
        Handle<Behaviour> target;
        const Behaviour* targetKey = nullptr;
        std::string method;
        double due = 0.0;
        float rate = 0.0f;
        bool repeating = false;
        bool cancelled = false;
    };
    struct RoutineRecord {
        int id = 0;
        Routine::Handle handle;
        Handle<Behaviour> owner;
        const Behaviour* ownerKey = nullptr;
        std::string name;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };
    struct TimedDestroy {
        Handle<Object> target;
        double due = 0.0;
    };
    struct RealtimeCall {
        double due = 0.0;
        std::function<void()> fn;
    };
    struct SceneCallbackEntry {
        int id = 0;
        bool onLoad = false;
        SceneManager::SceneCallback callback;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::int64_t requestedFrame = 0;
        bool active = false;
    };

    void AdvanceClock(double realDeltaSeconds);
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunRoutines(bool fixedPhase);
    void RunDelayedCalls();
    void RunRealtimeCalls();
    void ProcessDestroys();
    void ApplyPendingLoad();
    void UnloadActiveScene();
    void DestroyTree(GameObject* root);
    void DestroyComponentNow(class Component* component);
    void Resume(RoutineRecord& record);
    void FinishRoutine(RoutineRecord& record);
    void SweepScene();
    RoutineRecord* FindRoutine(int id);
    const RoutineRecord* FindRoutine(int id) const;

    static Runtime* current_;
    Runtime* previous_ = nullptr;

    TimeState clock_;
    std::unique_ptr<Scene> scene_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    int stagingDepth_ = 0;
    std::int64_t behaviourOrder_ = 0;
    bool quitRequested_ = false;
    bool focused_ = true;
    bool shutDown_ = false;

    std::vector<Behaviour*> pendingStarts_;
    std::vector<Behaviour*> startBatch_;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<Handle<Object>> destroyBatch_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<GameObject*> subtree_;
    std::deque<DelayedCall> calls_;
    std::deque<RoutineRecord> routines_;
    int nextRoutineId_ = 0;
    std::vector<RealtimeCall> realtimeCalls_;
    std::vector<SceneCallbackEntry> sceneCallbacks_;
    int nextSceneCallbackId_ = 0;
    PendingLoad pendingLoad_;
};

}  // namespace engine
