/*
 * Drives a component's lifecycle from its own flags and its object's state. SyncLifecycle compares
 * the wanted state with what was last announced and makes the missing calls, so it can be run
 * again at no harm; NotifyDestroyed ends the cycle for good.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_->CompareTag(tag); }

void Component::enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an object not yet placed only the flag is recorded; placing the tree applies it.
    if (owner_ != nullptr && owner_->placed()) SyncLifecycle();
}

bool Component::isActiveAndEnabled() const { return enableNotified_; }

void Component::SyncLifecycle() {
    if (destroyed_ || owner_ == nullptr) return;
    // Awake depends on the object alone, so a disabled component still gets it. The flag is set
    // first, so a nested sync cannot repeat the call.
    if (owner_->activeInHierarchy() && !awoken_) {
        awoken_ = true;
        Awake();
    }
    // Worked out after Awake, which may have disabled, deactivated or destroyed this component.
    bool wanted = owner_->activeInHierarchy() && enabled_ && !destroyed_;
    if (wanted && !enableNotified_) {
        enableNotified_ = true;
        OnEnable();
        OnEnabledInternal();
    } else if (!wanted && enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
}

bool Component::RequestDestroy() {
    if (destroyRequested_) return false;
    // The object uses its transform pointer unchecked, so the two must go together.
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Log::Warning("A transform cannot be destroyed on its own; destroy its object instead");
        return false;
    }
    destroyRequested_ = true;
    return true;
}

void Component::NotifyDestroyed() {
    if (destroyed_) return;
    bool wasAwake = awoken_;
    // Set before the callbacks, so a sync they trigger does nothing.
    destroyed_ = true;
    if (enableNotified_) {
        enableNotified_ = false;
        OnDisable();
    }
    OnDeactivatedInternal();
    if (wasAwake) OnDestroy();
    OnDestroyedInternal();
    // Last, so handles to this component still resolve during OnDisable and OnDestroy.
    MarkDead();
}

}  // namespace engine
