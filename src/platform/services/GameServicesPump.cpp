#include "platform/services/GameServicesPump.h"

#include "platform/services/GameServices.h"

namespace engine {

void GameServicesPump::BeginFrame() { GameServices::Pump(); }

}  // namespace engine
