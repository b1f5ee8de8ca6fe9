/*
 * Gives each object its own id and life flag, and passes destroy requests on to the runtime's
 * queue.
 */
#include "platform/core/Object.h"

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeAccess.h"

namespace engine {

namespace {
int g_nextInstanceId = 0;
}

Object::Object() : instanceId_(++g_nextInstanceId), life_(std::make_shared<Lifeline>()) {}

Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* target, float delay) {
    // Null or dead targets are ignored, as is any call without a runtime.
    if (target == nullptr || !target->alive() || !Runtime::Exists()) return;
    RuntimeAccess::Current().QueueDestroy(target, delay);
}

}  // namespace engine
