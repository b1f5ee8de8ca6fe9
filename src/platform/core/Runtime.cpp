#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Transform.h"

namespace engine {

const SceneManager::Builder* FindSceneBuilder(const std::string& name);

Runtime* Runtime::current_ = nullptr;

namespace {
constexpr int kUnloadPasses = 8;
}  // namespace

Runtime::Runtime() : previous_(current_), scene_(std::make_unique<Scene>("")) { current_ = this; }

Runtime::~Runtime() {
    Shutdown();
    for (auto& r : routines_) {
        if (r.handle) r.handle.destroy();
    }
    routines_.clear();
    // The last added goes first, as it may lean on those before it (the window's input
    // devices listen to the window that the renderer holds).
    while (!subsystems_.empty()) subsystems_.pop_back();
    current_ = previous_;
}

Runtime& Runtime::Current() { return *current_; }
bool Runtime::Exists() { return current_ != nullptr; }

void Runtime::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->alive() && behaviours[i]->isActiveAndEnabled()) behaviours[i]->OnApplicationQuit();
    }
    UnloadActiveScene();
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
    const SceneManager::Builder* builder = FindSceneBuilder(name);
    if (builder == nullptr) {
        Log::Error("Cannot load scene '" + name + "': no scene has that name");
        return false;
    }
    UnloadActiveScene();
    Log::Info("Loading scene " + name);
    scene_ = std::make_unique<Scene>(name);
    for (auto& s : subsystems_) s->SceneStarting(*scene_);
    BeginStaging();
    (*builder)(*scene_);
    EndStaging();
    for (GameObject* root : scene_->GetRootGameObjects()) {
        if (!root->placed()) PlaceTree(root);
    }
    RunPendingStarts();
    for (std::size_t i = 0; i < sceneCallbacks_.size(); ++i) {
        if (sceneCallbacks_[i].onLoad) {
            auto callback = sceneCallbacks_[i].callback;
            callback(name);
        }
    }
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
            if (root->alive()) DestroyTree(root);
        }
        SweepScene();
    }
    // Whatever is left goes with its scene without callbacks, and none of it may start.
    pendingStarts_.clear();
    destroyQueue_.clear();
    timedDestroys_.clear();
    for (auto& s : subsystems_) s->SceneEnded();
    if (oldName.empty()) return;
    for (std::size_t i = 0; i < sceneCallbacks_.size(); ++i) {
        if (!sceneCallbacks_[i].onLoad) {
            auto callback = sceneCallbacks_[i].callback;
            callback(oldName);
        }
    }
}

std::shared_ptr<AsyncOperation> Runtime::RequestSceneLoad(const std::string& name, bool async) {
    auto operation = async ? std::make_shared<AsyncOperation>() : nullptr;
    if (!SceneManager::IsRegistered(name)) {
        Log::Error("Cannot load scene '" + name + "': no scene has that name");
        if (operation) operation->isDone = true;
        return operation;
    }
    if (pendingLoad_.active) {
        // The first request wins: a double press must not load twice.
        Log::Info("Scene " + name + " not loaded: " + pendingLoad_.name + " is already loading");
        if (async && pendingLoad_.operation) return pendingLoad_.operation;
        return operation;
    }
    if (operation) operation->progress = 0.9f;
    pendingLoad_ = {name, operation, clock_.frameCount, true};
    return operation;
}

void Runtime::ApplyPendingLoad() {
    if (!pendingLoad_.active) return;
    // An asynchronous load completes on the frame after it was asked for.
    if (pendingLoad_.operation && clock_.frameCount <= pendingLoad_.requestedFrame) return;
    PendingLoad load = std::move(pendingLoad_);
    pendingLoad_ = {};
    LoadSceneNow(load.name);
    if (load.operation) {
        load.operation->progress = 1.0f;
        load.operation->isDone = true;
    }
}

int Runtime::AddSceneCallback(bool onLoad, SceneManager::SceneCallback callback) {
    sceneCallbacks_.push_back({++nextSceneCallbackId_, onLoad, std::move(callback)});
    return nextSceneCallbackId_;
}

void Runtime::RemoveSceneCallback(int id) {
    std::erase_if(sceneCallbacks_, [id](const SceneCallbackEntry& e) { return e.id == id; });
}

// ---- objects ----

void Runtime::PlaceTree(GameObject* root) {
    subtree_.clear();
    subtree_.push_back(root);
    for (std::size_t i = 0; i < subtree_.size(); ++i) {
        GameObject* o = subtree_[i];
        o->placed_ = true;
        for (int c = 0; c < o->childCount(); ++c) subtree_.push_back(o->child(c));
    }
    root->RefreshActiveState();
}

void Runtime::QueueStart(Behaviour* behaviour) { pendingStarts_.push_back(behaviour); }

void Runtime::RunPendingStarts() {
    // Starts may enable more behaviours; all of them start before the frame goes on.
    while (!pendingStarts_.empty()) {
        startBatch_.swap(pendingStarts_);
        std::stable_sort(startBatch_.begin(), startBatch_.end(),
                         [](const Behaviour* a, const Behaviour* b) { return a->creationOrder_ < b->creationOrder_; });
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            Behaviour* b = startBatch_[i];
            if (!b->alive()) continue;
            b->startQueued_ = false;
            if (!b->started_ && b->isActiveAndEnabled()) {
                b->started_ = true;
                b->Start();
            }
        }
        startBatch_.clear();
    }
}

void Runtime::QueueDestroy(Object* target, float delay) {
    if (delay > 0.0f) {
        timedDestroys_.push_back({Handle<Object>(target), clock_.time + delay});
        return;
    }
    if (target->RequestDestroy()) destroyQueue_.emplace_back(target);
}

void Runtime::ProcessDestroys() {
    for (auto& timed : timedDestroys_) {
        if (Object* target = timed.target.get(); target != nullptr && clock_.time >= timed.due) {
            if (target->RequestDestroy()) destroyQueue_.emplace_back(target);
            timed.target.Reset();
        }
    }
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return t.target.IsNull(); });
    // OnDestroy may destroy more; those go in the same frame.
    while (!destroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        for (auto& handle : destroyBatch_) {
            Object* target = handle.get();
            if (target == nullptr) continue;
            if (auto* object = dynamic_cast<GameObject*>(target)) DestroyTree(object);
            else DestroyComponentNow(static_cast<Component*>(target));
        }
        destroyBatch_.clear();
    }
    SweepScene();
}

void Runtime::DestroyTree(GameObject* root) {
    std::vector<GameObject*> subtree;
    subtree.push_back(root);
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        GameObject* o = subtree[i];
        o->dying_ = true;
        for (int c = 0; c < o->childCount(); ++c) subtree.push_back(o->child(c));
    }
    root->RefreshActiveState();
    for (GameObject* o : subtree) {
        for (std::size_t c = 0; c < o->components_.size(); ++c) o->components_[c]->NotifyDestroyed();
    }
    if (Transform* parent = root->transform().parent()) parent->RemoveChild(&root->transform());
    for (GameObject* o : subtree) o->MarkDead();
    root->scene_->needsSweep_ = true;
}

void Runtime::DestroyComponentNow(Component* component) {
    component->NotifyDestroyed();
    component->owner_->hasDeadComponents_ = true;
    scene_->needsSweep_ = true;
}

void Runtime::SweepScene() {
    std::erase_if(pendingStarts_, [](const Behaviour* b) { return !b->alive(); });
    scene_->Sweep();
}

// ---- the frame ----

void Runtime::AdvanceClock(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0) realDeltaSeconds = 0.0;
    clock_.frameCount += 1;
    clock_.realtime += realDeltaSeconds;
    clock_.unscaledTime += realDeltaSeconds;
    clock_.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
    double scaled = std::min(realDeltaSeconds * clock_.timeScale, static_cast<double>(clock_.maximumDeltaTime));
    clock_.deltaTime = static_cast<float>(scaled);
    clock_.time += scaled;
    clock_.accumulator += scaled;
}

void Runtime::RunFrame(double realDeltaSeconds) {
    AdvanceClock(realDeltaSeconds);
    for (auto& s : subsystems_) s->BeginFrame();
    RunRealtimeCalls();
    RunPendingStarts();
    RunFixedSteps();
    RunUpdates();
    RunRoutines(false);
    RunDelayedCalls();
    for (auto& s : subsystems_) s->AfterUpdate();
    RunLateUpdates();
    for (auto& s : subsystems_) s->AfterLateUpdate();
    for (auto& s : subsystems_) s->Render();
    ProcessDestroys();
    ApplyPendingLoad();
}

void Runtime::RunFixedSteps() {
    const double step = clock_.fixedDeltaTime;
    // A tiny tolerance so that 0.02 s frames of 0.02 s steps do not drift a step behind.
    while (clock_.accumulator + 1e-9 >= step && clock_.timeScale > 0.0f) {
        clock_.accumulator -= step;
        clock_.fixedTime += step;
        clock_.inFixedStep = true;
        const auto& behaviours = scene_->behaviours();
        for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
            Behaviour* b = behaviours[i];
            if (b->started_ && b->isActiveAndEnabled()) b->FixedUpdate();
        }
        for (auto& s : subsystems_) s->FixedStep(clock_.fixedDeltaTime);
        clock_.fixedStepCount += 1;
        RunRoutines(true);
        clock_.inFixedStep = false;
    }
    if (clock_.accumulator < 0.0) clock_.accumulator = 0.0;
}

void Runtime::RunUpdates() {
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b->started_ && b->isActiveAndEnabled()) b->Update();
    }
}

void Runtime::RunLateUpdates() {
    const auto& behaviours = scene_->behaviours();
    for (std::size_t i = 0, n = behaviours.size(); i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b->started_ && b->isActiveAndEnabled()) b->LateUpdate();
    }
}

// ---- delayed calls ----

void Runtime::AddDelayedCall(Behaviour* target, const std::string& method, float delay, float rate, bool repeating) {
    if (!target->HasMethod(method)) {
        Log::Warning("Invoke: no method '" + method + "' on " + target->gameObject().name());
        return;
    }
    if (repeating && rate <= 0.0f) {
        Log::Warning("InvokeRepeating of '" + method + "' needs a rate above 0");
        return;
    }
    calls_.push_back({Handle<Behaviour>(target), target, method, clock_.time + std::max(0.0f, delay), rate, repeating,
                      false});
}

void Runtime::CancelDelayedCalls(const Behaviour* target, const std::string* method) {
    for (auto& c : calls_) {
        if (c.targetKey == target && (method == nullptr || c.method == *method)) c.cancelled = true;
    }
}

bool Runtime::HasDelayedCall(const Behaviour* target, const std::string* method) const {
    for (const auto& c : calls_) {
        if (!c.cancelled && c.targetKey == target && !c.target.IsNull() && (method == nullptr || c.method == *method))
            return true;
    }
    return false;
}

void Runtime::RunDelayedCalls() {
    for (std::size_t i = 0, n = calls_.size(); i < n; ++i) {
        DelayedCall& call = calls_[i];
        if (call.cancelled || clock_.time < call.due) continue;
        Behaviour* target = call.target.get();
        if (target == nullptr) {
            call.cancelled = true;
            continue;
        }
        if (call.repeating) call.due += call.rate;
        else call.cancelled = true;
        // The deque keeps `call` in place while the method adds more calls.
        if (!target->CallMethod(call.method))
            Log::Warning("Invoke: no method '" + call.method + "' on " + target->gameObject().name());
    }
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

void Runtime::CallAfterRealtime(double seconds, std::function<void()> fn) {
    realtimeCalls_.push_back({clock_.realtime + seconds, std::move(fn)});
}

void Runtime::RunRealtimeCalls() {
    if (realtimeCalls_.empty()) return;
    std::vector<std::function<void()>> due;
    for (auto& c : realtimeCalls_) {
        if (clock_.realtime >= c.due && c.fn) due.push_back(std::move(c.fn));
    }
    std::erase_if(realtimeCalls_, [](const RealtimeCall& c) { return !c.fn; });
    for (auto& fn : due) fn();
}

// ---- routines ----

Coroutine Runtime::StartRoutine(Behaviour* owner, Routine routine, const std::string& name) {
    if (!routine.valid()) return {};
    if (!owner->gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because " + owner->gameObject().name() + " is inactive");
        return {};
    }
    RoutineRecord& record = routines_.emplace_back();
    record.id = ++nextRoutineId_;
    record.handle = routine.Take();
    record.owner = Handle<Behaviour>(owner);
    record.ownerKey = owner;
    record.name = name;
    int id = record.id;
    Resume(record);
    return Coroutine{id};
}

void Runtime::Resume(RoutineRecord& record) {
    record.running = true;
    record.handle.resume();
    record.running = false;
    if (record.stopRequested || record.handle.done()) FinishRoutine(record);
}

void Runtime::FinishRoutine(RoutineRecord& record) {
    if (record.handle) record.handle.destroy();
    record.handle = {};
    record.finished = true;
}

void Runtime::StopRoutine(int id) {
    if (RoutineRecord* record = FindRoutine(id); record != nullptr && !record->finished) {
        if (record->running) record->stopRequested = true;
        else FinishRoutine(*record);
    }
}

void Runtime::StopRoutines(const Behaviour* owner, const std::string* name) {
    for (auto& record : routines_) {
        if (record.finished || record.ownerKey != owner) continue;
        if (name != nullptr && record.name != *name) continue;
        if (record.running) record.stopRequested = true;
        else FinishRoutine(record);
    }
}

Runtime::RoutineRecord* Runtime::FindRoutine(int id) {
    return const_cast<RoutineRecord*>(static_cast<const Runtime*>(this)->FindRoutine(id));
}

const Runtime::RoutineRecord* Runtime::FindRoutine(int id) const {
    for (const auto& r : routines_)
        if (r.id == id) return &r;
    return nullptr;
}

bool Runtime::RoutineFinished(int id) const {
    const RoutineRecord* record = FindRoutine(id);
    return record == nullptr || record->finished;
}

void Runtime::RunRoutines(bool fixedPhase) {
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineRecord& record = routines_[i];
        if (record.finished || record.running) continue;
        if (record.owner.IsNull()) {
            FinishRoutine(record);
            continue;
        }
        const RoutineWait& wait = record.handle.promise().wait;
        bool laterFrame = clock_.frameCount > wait.afterFrame;
        bool ready = false;
        if (fixedPhase) {
            ready = wait.kind == WaitKind::FixedUpdate && clock_.fixedStepCount > wait.afterFixed;
        } else {
            switch (wait.kind) {
                case WaitKind::NextFrame: ready = laterFrame; break;
                case WaitKind::GameSeconds: ready = laterFrame && clock_.time >= wait.until; break;
                case WaitKind::RealSeconds: ready = laterFrame && clock_.realtime >= wait.until; break;
                case WaitKind::OtherRoutine: ready = laterFrame && RoutineFinished(wait.otherId); break;
                case WaitKind::None: ready = laterFrame; break;
                case WaitKind::FixedUpdate: break;
            }
        }
        if (ready) Resume(record);
    }
    if (!fixedPhase) std::erase_if(routines_, [](const RoutineRecord& r) { return r.finished && !r.running; });
}

}  // namespace engine
