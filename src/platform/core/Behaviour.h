#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace engine {

class Collider;
struct Collision;
struct PointerEventData;

// A component with frame calls, by-name methods, delayed calls and routines.
class Behaviour : public Component {
public:
    virtual void Start() {}
    // Called only on behaviours whose class defines them (see FramePhase.h).
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // One of this object's particles struck the other object.
    virtual void OnParticleCollision(GameObject&) {}

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}

    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // The by-name methods of this behaviour's class, made once per class (MethodTable.h).
    // Every call by name (delayed calls, messages, animation events, button handlers) goes
    // through it. A class with none keeps this empty table.
    virtual const MethodTable& methods() const;
    // The class's readable name, for messages.
    std::string className() const;
    // A plain method (not a routine) under that name; null when there is none.
    const BoundMethod* FindMethod(const std::string& name) const;
    bool HasMethod(const std::string& name) const { return FindMethod(name) != nullptr; }
    // Runs the method; false (and nothing runs) when the class has no such method.
    bool CallMethod(const std::string& name);

    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // The routine's first step runs at once, inside the call.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(const std::string& name);
    void StopCoroutine(Coroutine routine);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    bool started() const { return started_; }

protected:
    Behaviour() = default;

private:
    friend class Runtime;
    friend class GameObject;
    void OnDeactivatedInternal() override;
    void OnEnabledInternal() override;
    void OnDestroyedInternal() override;
    void AddDelayedCall(const std::string& method, float delay, float rate, bool repeating);
    Coroutine StartRoutine(Routine routine, const std::string& name);

    bool started_ = false;
    bool startQueued_ = false;
    std::int64_t creationOrder_ = 0;
};

}  // namespace engine
