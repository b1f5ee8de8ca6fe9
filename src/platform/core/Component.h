#pragma once

#include <string>

#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. Lifecycle calls come from the scene; frame calls are Behaviour's.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;
    bool RequestDestroy() override;

private:
    friend class GameObject;
    friend class Scene;

    // Brings Awake/OnEnable/OnDisable in line with the object's state.
    void SyncLifecycle();
    void NotifyDestroyed();
    virtual void OnDeactivatedInternal() {}
    virtual void OnEnabledInternal() {}
    // After OnDestroy, before handles read null.
    virtual void OnDestroyedInternal() {}

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
