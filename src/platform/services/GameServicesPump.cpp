#include "platform/services/GameServicesPump.h"

#include "platform/services/GameServices.h"

namespace engine {

void GameServicesPump::BeginFrame() {
    if (waitForRequests_) GameServices::FinishRequests();
    GameServices::Pump();
}

}  // namespace engine
