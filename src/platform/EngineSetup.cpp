#include "platform/EngineSetup.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/services/GameServicesPump.h"

namespace engine {

void InstallSubsystems(Runtime& runtime, const EngineConfig& config) {
    (void)config;
    runtime.AddSubsystem(std::make_unique<GameServicesPump>());
}

}  // namespace engine
