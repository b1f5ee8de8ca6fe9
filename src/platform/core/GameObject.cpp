/*
 * Builds objects, keeps their active state and takes them down again. An object is active only
 * when placed, not dying, switched on itself and under an active parent; that result is cached,
 * and RefreshActiveState carries changes down the tree and syncs the components. Destruction has
 * two stages: RequestDestroy marks and detaches, and DestroyTreeNow later runs the callbacks and
 * marks everything dead, leaving the memory to the scene's sweep.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->scene_ = &runtime.scene();
    // The scene takes over the object here, before it has a transform; the raw pointer serves for
    // the rest of the setup.
    object->scene_->Adopt(owned.release());
    auto transform = std::make_unique<Transform>();
    object->transform_ = transform.get();
    object->components_.push_back(std::move(transform));
    object->AttachComponent(object->transform_, 0);
    // While the runtime is staging, the object stays unplaced and therefore inactive, so no Awake
    // runs until PlaceTree.
    object->placed_ = !RuntimeAccess(runtime).staging();
    object->RefreshActiveState();
    return object;
}

void GameObject::tag(std::string value) {
    if (value == tag_) return;
    std::string old = std::move(tag_);
    tag_ = std::move(value);
    if (scene_ != nullptr) scene_->Retag(this, old);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveState();
}

bool GameObject::ComputeActiveInHierarchy() const {
    if (!placed_ || dying_ || !activeSelf_) return false;
    const Transform* parent = transform_->parent();
    // Reads the parent's cached result instead of climbing to the root, so a parent must be
    // refreshed before its children.
    return parent == nullptr || parent->gameObject().activeInHierarchy_;
}

void GameObject::RefreshActiveState() {
    bool now = ComputeActiveInHierarchy();
    // Stopping here is enough for the whole subtree, since the children depend on this object only
    // through the cached value.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Components added by these calls sync themselves; index so the list may grow.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        c->SyncLifecycle();
        // Read again for each component, because a callback may have switched the object back
        // meanwhile.
        if (!activeInHierarchy_) c->OnDeactivatedInternal();
    }
    for (std::size_t i = 0; i < transform_->children_.size(); ++i)
        transform_->children_[i]->gameObject().RefreshActiveState();
}

void GameObject::AttachComponent(Component* component, FramePhaseSet phases) {
    // The owner must be set first: SyncLifecycle does nothing without one, and Awake may ask for
    // the game object.
    component->owner_ = this;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
        behaviour->creationOrder_ = RuntimeAccess::Current().NextBehaviourOrder();
        scene_->AddBehaviour(behaviour, phases);
    }
    if (placed_) component->SyncLifecycle();
}

bool GameObject::RequestDestroy() {
    if (destroyRequested_) return false;
    destroyRequested_ = true;
    // Leaves its parent at once (keeping its world pose), but stays as active as it was
    // until the end of the frame.
    Transform* parent = transform_->parent_;
    if (parent != nullptr) {
        // The world pose is read while the parent is still linked, then stored as the local pose,
        // which is the same thing without a parent. Under an unrotated, unscaled parent at x = 10,
        // a child at local x = 1 ends up with local x = 11.
        Vector3 p = transform_->position();
        Quaternion q = transform_->rotation();
        Vector3 s = transform_->lossyScale();
        parent->RemoveChild(transform_);
        transform_->parent_ = nullptr;
        transform_->localPosition_ = p;
        transform_->localRotation_ = q;
        transform_->localScale_ = s;
        transform_->TouchHierarchy();
    }
    return true;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.clear();
    out.push_back(this);
    // The output list doubles as the queue of a breadth-first walk, so parents come before their
    // children: a root with children A and B, and C under A, gives root, A, B, C.
    for (std::size_t i = 0; i < out.size(); ++i) {
        for (int c = 0; c < out[i]->childCount(); ++c) out.push_back(out[i]->child(c));
    }
}

void GameObject::PlaceTree() {
    // Reused, so placing a pooled tree allocates nothing; the walk ends before any callback.
    static std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    // The whole tree is marked before any callback runs; a child still unplaced would be computed
    // as inactive when the refresh reaches it.
    for (GameObject* o : subtree) o->placed_ = true;
    RefreshActiveState();
}

void GameObject::DestroyTreeNow() {
    // Its own list: OnDestroy may place or destroy other trees meanwhile.
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* o : subtree) o->dying_ = true;
    // With the tree marked dying, this turns it inactive, so every OnDisable due runs before the
    // first OnDestroy.
    RefreshActiveState();
    for (GameObject* o : subtree) {
        for (std::size_t c = 0; c < o->components_.size(); ++c) o->components_[c]->NotifyDestroyed();
    }
    if (Transform* parent = transform_->parent()) parent->RemoveChild(transform_);
    // Objects are marked dead only after all the components' callbacks, so handles to any object
    // of this tree still resolve in OnDestroy.
    for (GameObject* o : subtree) o->MarkDead();
    scene_->needsSweep_ = true;
}

void GameObject::DestroyComponentNow(Component& component) {
    component.NotifyDestroyed();
    // The dead component stays in components_ for now, which is why the by-name calls below check
    // alive().
    hasDeadComponents_ = true;
    scene_->needsSweep_ = true;
}

void GameObject::SendMessage(const std::string& method) {
    // An inactive object ignores the message silently; the warning is only for an active one
    // without a receiver.
    if (!activeInHierarchy_) return;
    if (!CallOnBehaviours(method)) Log::Warning("SendMessage " + method + " has no receiver on " + name_);
}

// Every live behaviour offering the method is called, disabled ones included, and the result tells
// whether at least one was. The loop goes by index because a called method may add components.
bool GameObject::CallOnBehaviours(const std::string& method) {
    bool received = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (behaviour != nullptr && behaviour->alive() && behaviour->CallMethod(method)) received = true;
    }
    return received;
}

// Answers for the same behaviours CallOnBehaviours would reach, without running anything and
// whether or not the object is active.
bool GameObject::OffersMethod(const std::string& method) const {
    for (const auto& component : components_) {
        auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour != nullptr && behaviour->alive() && behaviour->HasMethod(method)) return true;
    }
    return false;
}

int GameObject::childCount() const { return transform_->childCount(); }
GameObject* GameObject::child(int index) const { return &transform_->GetChild(index)->gameObject(); }
GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p != nullptr ? &p->gameObject() : nullptr;
}

GameObject* GameObject::Find(const std::string& name) { return Runtime::Current().scene().FindByName(name); }
GameObject* GameObject::FindWithTag(const std::string& tag) { return Runtime::Current().scene().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    Runtime::Current().scene().FindAllWithTag(tag, out);
    return out;
}
int GameObject::CountWithTag(const std::string& tag) { return Runtime::Current().scene().CountWithTag(tag); }

}  // namespace engine
