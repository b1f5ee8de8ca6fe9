#pragma once

#include <memory>

#include "platform/core/Lifeline.h"

namespace engine {

// Base of everything that can be destroyed: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<Lifeline>& lifeline() const { return life_; }
    bool alive() const { return life_->alive; }

    // Destroys at the end of the frame, or after delay seconds of game time.
    static void Destroy(Object* target, float delay = 0.0f);

protected:
    friend class Scene;
    friend class Runtime;
    void MarkDead() { life_->alive = false; }
    // Marks the target for destruction; false when that is refused or already done.
    virtual bool RequestDestroy() = 0;

private:
    int instanceId_;
    std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
