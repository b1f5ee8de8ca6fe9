#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/FramePhase.h"
#include "platform/core/GameObject.h"

namespace engine {

class Behaviour;
class GameObject;

// The objects of one loaded scene, in creation order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    // The behaviours whose class defines that frame phase, in creation order.
    const std::vector<Behaviour*>& behavioursIn(FramePhase phase) const {
        return byPhase_[static_cast<int>(phase)];
    }

    GameObject* FindByName(const std::string& name) const;
    // The earliest created component of that type on an active object (or any object).
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    GameObject* FindWithTag(const std::string& tag) const;
    // The earliest created active object with the tag that accept(object) takes, or null;
    // accept sees each in turn, so it may also gather or count them.
    template <class Accept> GameObject* FindWithTag(const std::string& tag, Accept accept) const;
    void FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out) const;
    int CountWithTag(const std::string& tag) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class Component;

    void Adopt(GameObject* object);
    void AddBehaviour(Behaviour* behaviour, FramePhaseSet phases);
    void Retag(GameObject* object, const std::string& oldTag);
    // Frees what was destroyed this frame.
    void Sweep();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> byPhase_[kFramePhaseCount];
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
    bool needsSweep_ = false;
};

template <class Accept>
GameObject* Scene::FindWithTag(const std::string& tag, Accept accept) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second) {
        if (o->alive() && o->activeInHierarchy() && accept(*o)) return o;
    }
    return nullptr;
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (!o->alive() || (!includeInactive && !o->activeInHierarchy())) continue;
        if (T* found = o->template GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->alive() && (includeInactive || o->activeInHierarchy())) o->template GetComponents<T>(out);
    }
}

}  // namespace engine
