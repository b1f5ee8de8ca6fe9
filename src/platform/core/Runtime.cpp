/*
 * Drives the game frame by frame and replaces its scenes. RunFrame advances the clock, then runs
 * starts, fixed steps, Update, routines, delayed calls, LateUpdate and rendering, and leaves
 * queued destroys and a due scene load for the end, when no phase is walking the scene's lists.
 * Callbacks may create or destroy objects meanwhile, so the loops go by index or over copies, and
 * destroyed objects keep their memory until SweepScene.
 */
#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Subsystem.h"

namespace engine {

Runtime* Runtime::current_ = nullptr;

namespace {
constexpr int kUnloadPasses = 8;
}  // namespace

Runtime::Runtime() : previous_(current_), scene_(std::make_unique<Scene>("")) { current_ = this; }

Runtime::~Runtime() {
    // Runs while current_ still points here, so quit and destroy callbacks reach this runtime
    // through Current().
    Shutdown();
    routines_.Clear();
    // The last added goes first, as it may lean on those before it (the window's input
    // devices listen to the window that the renderer holds).
    while (!subsystems_.empty()) subsystems_.pop_back();
    current_ = previous_;
}

Runtime& Runtime::Current() { return *current_; }
bool Runtime::Exists() { return current_ != nullptr; }

void Runtime::Shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so a nested call returns at once, as does the destructor's call
    // after an explicit Shutdown.
    shutDown_ = true;
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->alive() && behaviours[i]->isActiveAndEnabled()) behaviours[i]->OnApplicationQuit();
    }
    UnloadActiveScene();
    Application::quitting().Invoke();
}

void Runtime::NotifyFocus(bool focused) {
    focused_ = focused;
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->isActiveAndEnabled()) behaviours[i]->OnApplicationFocus(focused);
    }
}

void Runtime::NotifyPause(bool paused) {
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->isActiveAndEnabled()) behaviours[i]->OnApplicationPause(paused);
    }
}

// ---- scenes ----

bool Runtime::LoadSceneNow(const std::string& name) {
    // Looked up before anything is unloaded, so an unknown name leaves the active scene as it was.
    const SceneManager::Builder* builder = SceneRegistry::Find(name);
    if (builder == nullptr) {
        Log::Error("Cannot load scene '" + name + "': no scene has that name");
        return false;
    }
    UnloadActiveScene();
    Log::Info("Loading scene " + name);
    scene_ = std::make_unique<Scene>(name);
    for (auto& s : subsystems_) s->SceneStarting(*scene_);
    ++stagingDepth_;
    (*builder)(*scene_);
    --stagingDepth_;
    for (GameObject* root : scene_->GetRootGameObjects()) {
        if (!root->placed()) root->PlaceTree();
    }
    RunPendingStarts();
    loader_.NotifyLoaded(name);
    return true;
}

void Runtime::UnloadActiveScene() {
    std::string oldName = scene_->name();
    // What the unload's own callbacks make (a zombie's drop) goes with the scene too; a few
    // passes bound a callback that makes something new every time.
    for (int pass = 0; pass < kUnloadPasses; ++pass) {
        std::vector<GameObject*> roots = scene_->GetRootGameObjects();
        if (roots.empty()) break;
        for (GameObject* root : roots) {
            // Callbacks of one root may destroy a later one in this copy; its memory stays until
            // the sweep below, so alive() can still be asked.
            if (root->alive()) root->DestroyTreeNow();
        }
        SweepScene();
    }
    // Whatever is left goes with its scene without callbacks, and none of it may start.
    pendingStarts_.clear();
    destroys_.Clear();
    for (auto& s : subsystems_) s->SceneEnded();
    if (!oldName.empty()) loader_.NotifyUnloaded(oldName);
}

void Runtime::ApplyPendingLoad() {
    // The request is taken out before the load runs, so one made by the new scene's callbacks
    // stands as a new request. An asynchronous load asked for in frame 10 is due in frame 11.
    SceneLoader::PendingLoad load = loader_.TakeDue(clock().frameCount);
    if (!load.active) return;
    LoadSceneNow(load.name);
    if (load.operation) {
        load.operation->progress = 1.0f;
        load.operation->isDone = true;
    }
}

// ---- objects ----

void Runtime::PlaceTree(GameObject* root) { root->PlaceTree(); }

void Runtime::QueueStart(Behaviour* behaviour) { pendingStarts_.push_back(behaviour); }

void Runtime::RunPendingStarts() {
    // Starts may enable more behaviours; all of them start before the frame goes on.
    while (!pendingStarts_.empty()) {
        startBatch_.swap(pendingStarts_);
        // The order holds within one batch only: creation orders 7, 3, 5 start as 3, 5, 7, but a 2
        // queued by one of those starts comes after the 7, in the next batch.
        std::stable_sort(startBatch_.begin(), startBatch_.end(),
                         [](const Behaviour* a, const Behaviour* b) { return a->creationOrder_ < b->creationOrder_; });
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            Behaviour* b = startBatch_[i];
            if (!b->alive()) continue;
            b->startQueued_ = false;
            if (!b->started_ && b->isActiveAndEnabled()) {
                // Set before the call, so a second queue entry for the same behaviour is passed
                // over.
                b->started_ = true;
                b->Start();
            }
        }
        startBatch_.clear();
    }
}

void Runtime::QueueDestroy(Object* target, float delay) {
    // At game time 12 a delay of 1.5 gives 13.5, and RequestDestroy is not called yet. A zero or
    // negative delay asks at once, and a refused request queues nothing.
    if (delay > 0.0f) destroys_.AddTimed(*target, clock().time + delay);
    else if (target->RequestDestroy()) destroys_.Add(*target);
}

void Runtime::ProcessDestroys() {
    destroys_.Process(
        clock().time, [](Object& target) { return target.RequestDestroy(); },
        [](Object& target) {
            if (auto* object = dynamic_cast<GameObject*>(&target)) {
                object->DestroyTreeNow();
            } else {
                auto& component = static_cast<Component&>(target);
                component.gameObject().DestroyComponentNow(component);
            }
        });
    SweepScene();
}

void Runtime::SweepScene() {
    // Must come before the scene frees its destroyed objects, or alive() would be asked through
    // dangling pointers.
    std::erase_if(pendingStarts_, [](const Behaviour* b) { return !b->alive(); });
    scene_->Sweep();
}

// ---- the frame ----

void Runtime::RunFrame(double realDeltaSeconds) {
    clock_.Advance(realDeltaSeconds);
    for (auto& s : subsystems_) s->BeginFrame();
    RunRealtimeCalls();
    // Follows the real-time calls, so a behaviour they enable gets its Start before this frame's
    // fixed steps and Update.
    RunPendingStarts();
    RunFixedSteps();
    RunPhase(FramePhase::Update);
    routines_.Run(clock(), false);
    calls_.RunDue(clock().time);
    for (auto& s : subsystems_) s->AfterUpdate();
    RunPhase(FramePhase::LateUpdate);
    for (auto& s : subsystems_) s->AfterLateUpdate();
    for (auto& s : subsystems_) s->Render();
    ProcessDestroys();
    ApplyPendingLoad();
}

void Runtime::RunFixedSteps() {
    while (clock_.BeginFixedStep()) {
        RunPhase(FramePhase::FixedUpdate);
        for (auto& s : subsystems_) s->FixedStep(clock().fixedDeltaTime);
        // Counted before the routines run, because a wait for the physics step ends only after a
        // later step than the one it noted.
        clock_.CountFixedStep();
        routines_.Run(clock(), true);
        clock_.EndFixedStep();
    }
}

void Runtime::RunPhase(FramePhase phase) {
    // Behaviours created meanwhile join from the next frame (they have not started yet).
    const auto& behaviours = scene_->behavioursIn(phase);
    for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (!b->started_ || !b->isActiveAndEnabled()) continue;
        switch (phase) {
            case FramePhase::FixedUpdate: b->FixedUpdate(); break;
            case FramePhase::Update: b->Update(); break;
            case FramePhase::LateUpdate: b->LateUpdate(); break;
        }
    }
}

// ---- real-time calls ----

void Runtime::CallAfterRealtime(double seconds, std::function<void()> fn) {
    realtimeCalls_.push_back({clock().realtime + seconds, std::move(fn)});
}

void Runtime::RunRealtimeCalls() {
    if (realtimeCalls_.empty()) return;
    // Due calls are gathered first and run last, so one that schedules another does not disturb
    // the walk; the new call waits for the next frame, even with a span of zero.
    std::vector<std::function<void()>> due;
    for (auto& c : realtimeCalls_) {
        if (clock().realtime >= c.due && c.fn) due.push_back(std::move(c.fn));
    }
    std::erase_if(realtimeCalls_, [](const RealtimeCall& c) { return !c.fn; });
    for (auto& fn : due) fn();
}

}  // namespace engine
