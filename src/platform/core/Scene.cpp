/*
 * Owns a scene's objects and answers lookups by walking lists kept in creation order, so the first
 * match is the earliest created. Destroyed objects stay listed until Sweep, which is why lookups
 * test alive().
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
bool EarlierCreated(const GameObject* a, const GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); }
}  // namespace

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (o->alive() && o->transform().parent() == nullptr) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Scene::FindByName(const std::string& name) const {
    for (const auto& o : objects_) {
        if (o->alive() && o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    return FindWithTag(tag, [](const GameObject&) { return true; });
}

void Scene::FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out) const {
    // Refusing every object keeps the search from stopping at a match, so it visits the tag's
    // whole list. Results are added to out, which is not cleared.
    FindWithTag(tag, [&out](GameObject& o) {
        out.push_back(&o);
        return false;
    });
}

int Scene::CountWithTag(const std::string& tag) const {
    int count = 0;
    FindWithTag(tag, [&count](const GameObject&) {
        ++count;
        return false;
    });
    return count;
}

void Scene::Adopt(GameObject* object) {
    // The scene takes ownership here; the tag list keeps a plain pointer.
    objects_.emplace_back(object);
    byTag_[object->tag()].push_back(object);
}

void Scene::AddBehaviour(Behaviour* behaviour, FramePhaseSet phases) {
    behaviours_.push_back(behaviour);
    for (int p = 0; p < kFramePhaseCount; ++p)
        if (phases & PhaseBit(static_cast<FramePhase>(p))) byPhase_[p].push_back(behaviour);
}

void Scene::Retag(GameObject* object, const std::string& oldTag) {
    auto& oldList = byTag_[oldTag];
    oldList.erase(std::remove(oldList.begin(), oldList.end(), object), oldList.end());
    auto& list = byTag_[object->tag()];
    // Inserted by id and not at the end, to keep creation order: id 12 joining 5, 9 and 20 lands
    // before 20.
    list.insert(std::upper_bound(list.begin(), list.end(), object, EarlierCreated), object);
}

void Scene::Sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // These tests read the behaviours and objects themselves, so the pointer lists must be cleaned
    // before anything is freed below.
    std::erase_if(behaviours_, [](const Behaviour* b) { return !b->alive(); });
    for (auto& list : byPhase_) std::erase_if(list, [](const Behaviour* b) { return !b->alive(); });
    for (auto& entry : byTag_) {
        std::erase_if(entry.second, [](const GameObject* o) { return !o->alive(); });
    }
    for (auto& o : objects_) {
        // Only living objects need this; a dead one takes its components along when it is freed.
        if (o->alive() && o->hasDeadComponents_) {
            o->hasDeadComponents_ = false;
            std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->alive(); });
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
}

}  // namespace engine
