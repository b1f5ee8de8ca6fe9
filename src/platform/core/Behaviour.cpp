/*
 * Turns method names into calls that run now, later or as routines. Names are looked up in the
 * class's method table, and what is found goes to the runtime's call scheduler or its routines,
 * which hold the pending work; the behaviour holds none of it. The internal hooks, run by
 * Component and GameObject on enabling, deactivation and destruction, queue Start and drop pending
 * work.
 */
#include "platform/core/Behaviour.h"

#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"
#include "platform/core/TypeName.h"

namespace engine {

const MethodTable& Behaviour::methods() const {
    static const MethodTable none;
    return none;
}

std::string Behaviour::className() const { return TypeName(typeid(*this)); }

// Routines are filtered out, so a routine's name counts as missing for Invoke, CallMethod and
// HasMethod.
const BoundMethod* Behaviour::FindMethod(const std::string& name) const {
    const BoundMethod* method = methods().Find(name);
    return method != nullptr && !method->isRoutine() ? method : nullptr;
}

bool Behaviour::CallMethod(const std::string& name) {
    const BoundMethod* method = FindMethod(name);
    if (method == nullptr) return false;
    method->call(*this);
    return true;
}

void Behaviour::AddDelayedCall(const std::string& method, float delay, float rate, bool repeating) {
    const BoundMethod* bound = FindMethod(method);
    if (bound == nullptr) {
        Log::Warning("Invoke: " + className() + " has no method '" + method + "' (on " + gameObject().name() + ")");
        return;
    }
    // RunDue moves a repeating call on by its rate, so a rate of 0 would leave it due again on
    // every pass.
    if (repeating && rate <= 0.0f) {
        Log::Warning("InvokeRepeating of '" + method + "' needs a rate above 0");
        return;
    }
    Runtime& runtime = Runtime::Current();
    // Due in game time, which follows the time scale. A negative delay counts as 0: at time 10, a
    // delay of -2 is due at 10. The scheduler keeps the method found now, so the name is not
    // looked up again when the call runs.
    RuntimeAccess(runtime).calls().Add(*this, *bound, runtime.clock().time + std::max(0.0f, delay), rate, repeating);
}

void Behaviour::Invoke(const std::string& method, float delay) { AddDelayedCall(method, delay, 0.0f, false); }

void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    AddDelayedCall(method, delay, rate, true);
}

void Behaviour::CancelInvoke(const std::string& method) { RuntimeAccess::Current().calls().Cancel(*this, &method); }
void Behaviour::CancelInvoke() { RuntimeAccess::Current().calls().Cancel(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return RuntimeAccess::Current().calls().Has(*this, &method); }
bool Behaviour::IsInvoking() const { return RuntimeAccess::Current().calls().Has(*this, nullptr); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return StartRoutine(std::move(routine), std::string()); }

Coroutine Behaviour::StartCoroutine(const std::string& name) {
    // Asks the table directly, because FindMethod hides routines.
    const BoundMethod* method = methods().Find(name);
    if (method == nullptr || !method->isRoutine()) {
        Log::Warning("Coroutine '" + name + "' couldn't be started: " + className() + " has no such routine (on " +
                     gameObject().name() + ")");
        return {};
    }
    return StartRoutine(method->routine(*this), name);
}

Coroutine Behaviour::StartRoutine(Routine routine, const std::string& name) {
    if (!routine.valid()) return {};
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because " + gameObject().name() + " is inactive");
        return {};
    }
    return RuntimeAccess::Current().routines().Start(*this, std::move(routine), name);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine.valid()) RuntimeAccess::Current().routines().Stop(routine.id);
}

void Behaviour::StopCoroutine(const std::string& name) { RuntimeAccess::Current().routines().StopAll(*this, &name); }

void Behaviour::StopAllCoroutines() { RuntimeAccess::Current().routines().StopAll(*this, nullptr); }

// Reached when the object turns inactive or the component is destroyed, but not when only this
// component is disabled, so routines outlive a plain disable. Delayed calls stay pending here.
void Behaviour::OnDeactivatedInternal() {
    if (Runtime::Exists()) RuntimeAccess::Current().routines().StopAll(*this, nullptr);
}

void Behaviour::OnEnabledInternal() {
    // The queued flag keeps Start from being queued twice when the behaviour is disabled and
    // enabled again before it has started.
    if (!started_ && !startQueued_) {
        startQueued_ = true;
        RuntimeAccess::Current().QueueStart(this);
    }
}

void Behaviour::OnDestroyedInternal() {
    if (!Runtime::Exists()) return;
    // The call index is keyed by this object's address, so its entry must go before another
    // behaviour can be allocated there.
    RuntimeAccess::Current().calls().Forget(*this);
    RuntimeAccess::Current().routines().Forget(*this);
}

}  // namespace engine
