#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FramePhase.h"
#include "platform/core/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;

// An object of the scene: name, tag, layer, active flag, transform and components.
class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an object in the active scene, which owns it.
    static GameObject* Create(std::string name = "GameObject");

    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    const std::string& tag() const { return tag_; }
    void tag(std::string value);
    bool CompareTag(const std::string& value) const { return tag_ == value; }
    int layer() const { return layer_; }
    void layer(int value) { layer_ = value < 0 ? 0 : (value > 31 ? 31 : value); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under this name on every behaviour of the object.
    void SendMessage(const std::string& method);
    // The same call, active or not and without a warning; false when no behaviour has the method.
    bool CallOnBehaviours(const std::string& method);
    // Whether a live behaviour of the object has the method, so that those calls reach one.
    bool OffersMethod(const std::string& method) const;

    // Lookups over the active scene's active objects.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static GameObject* FindGameObjectWithTag(const std::string& tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
    static int CountWithTag(const std::string& tag);

    // The hierarchy seen from objects, for lookups that walk it.
    int childCount() const;
    GameObject* child(int index) const;
    GameObject* parentObject() const;

    bool placed() const { return placed_; }
    bool destroyRequested() const { return destroyRequested_; }

protected:
    bool RequestDestroy() override;

private:
    explicit GameObject(std::string name);
    friend class Transform;
    friend class Scene;
    friend class Runtime;
    friend class Component;

    // Components of class T call the frame phases that T defines.
    void AttachComponent(Component* component, FramePhaseSet phases);
    // This object and every object below it, parents first.
    void CollectSubtree(std::vector<GameObject*>& out);
    // The builder is done: the tree below this root is part of the scene now.
    void PlaceTree();
    // End-of-frame destruction of this subtree (OnDisable, OnDestroy, handles read null).
    void DestroyTreeNow();
    // End-of-frame destruction of one component of this object.
    void DestroyComponentNow(Component& component);
    // Recomputes active-in-hierarchy here and below, with the lifecycle calls that follow.
    void RefreshActiveState();
    bool ComputeActiveInHierarchy() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool placed_ = false;
    bool destroyRequested_ = false;
    bool dying_ = false;
    bool hasDeadComponents_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    components_.push_back(std::move(owned));
    AttachComponent(raw, FramePhasesOf<T>());
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->alive()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < childCount(); ++i) {
        if (T* found = child(i)->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (int i = 0; i < childCount(); ++i) child(i)->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parentObject()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace engine
