#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace engine {

void Behaviour::RegisterMethod(std::string name, Method method) {
    for (auto& m : methods_) {
        if (m.name == name) {
            m.method = std::move(method);
            return;
        }
    }
    methods_.push_back({std::move(name), std::move(method)});
}

void Behaviour::RegisterRoutine(std::string name, RoutineFactory factory) {
    for (auto& r : routines_) {
        if (r.name == name) {
            r.factory = std::move(factory);
            return;
        }
    }
    routines_.push_back({std::move(name), std::move(factory)});
}

bool Behaviour::HasMethod(const std::string& name) const {
    for (const auto& m : methods_)
        if (m.name == name) return true;
    return false;
}

bool Behaviour::CallMethod(const std::string& name) {
    for (const auto& m : methods_) {
        if (m.name == name) {
            // A copy, so a method may re-register itself while it runs.
            Method method = m.method;
            method();
            return true;
        }
    }
    return false;
}

void Behaviour::Invoke(const std::string& method, float delay) {
    Runtime::Current().AddDelayedCall(this, method, delay, 0.0f, false);
}

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    Runtime::Current().AddDelayedCall(this, method, delay, rate, true);
}

void Behaviour::CancelInvoke(const std::string& method) { Runtime::Current().CancelDelayedCalls(this, &method); }
void Behaviour::CancelInvoke() { Runtime::Current().CancelDelayedCalls(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const {
    return Runtime::Current().HasDelayedCall(this, &method);
}
bool Behaviour::IsInvoking() const { return Runtime::Current().HasDelayedCall(this, nullptr); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine), std::string());
}

Coroutine Behaviour::StartCoroutine(const std::string& name) {
    for (const auto& r : routines_) {
        if (r.name == name) return Runtime::Current().StartRoutine(this, r.factory(), name);
    }
    Log::Warning("Coroutine '" + name + "' couldn't be started: no such routine on " + gameObject().name());
    return {};
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine.valid()) Runtime::Current().StopRoutine(routine.id);
}

void Behaviour::StopCoroutine(const std::string& name) { Runtime::Current().StopRoutines(this, &name); }

void Behaviour::StopAllCoroutines() { Runtime::Current().StopRoutines(this, nullptr); }

void Behaviour::OnDeactivatedInternal() {
    if (Runtime::Exists()) Runtime::Current().StopRoutines(this, nullptr);
}

void Behaviour::OnEnabledInternal() {
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        Runtime::Current().QueueStart(this);
    }
}

}  // namespace engine
