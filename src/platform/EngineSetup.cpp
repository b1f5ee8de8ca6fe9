#include "platform/EngineSetup.h"

#include "platform/core/Runtime.h"

namespace engine {

void InstallSubsystems(Runtime& runtime, const EngineConfig& config) {
    (void)runtime;
    (void)config;
}

}  // namespace engine
