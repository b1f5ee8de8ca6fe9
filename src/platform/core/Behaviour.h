#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
struct Collision;
struct PointerEventData;

// A component with frame calls, by-name methods, delayed calls and routines.
class Behaviour : public Component {
public:
    using Method = std::function<void()>;
    using RoutineFactory = std::function<Routine()>;

    virtual void Start() {}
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

    // By-name methods: every call by name (delayed calls, messages, animation
    // events, button handlers) goes through this one registry.
    void RegisterMethod(std::string name, Method method);
    void RegisterRoutine(std::string name, RoutineFactory factory);
    bool HasMethod(const std::string& name) const;
    // Runs the method; false (and nothing runs) when no such name is registered.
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
    friend class Scene;
    friend class GameObject;
    void OnDeactivatedInternal() override;
    void OnEnabledInternal() override;

    struct NamedMethod {
        std::string name;
        Method method;
    };
    struct NamedRoutine {
        std::string name;
        RoutineFactory factory;
    };
    std::vector<NamedMethod> methods_;
    std::vector<NamedRoutine> routines_;
    bool started_ = false;
    bool startQueued_ = false;
    std::int64_t creationOrder_ = 0;
};

}  // namespace engine
