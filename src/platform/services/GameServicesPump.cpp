/*
 * Waits before it pumps, so answers finished within the limit arrive this same frame.
 */
#include "platform/services/GameServicesPump.h"

#include "platform/services/GameServices.h"

namespace engine {

void GameServicesPump::BeginFrame() {
    if (waitForRequests_.count() > 0) GameServices::FinishRequests(waitForRequests_);
    GameServices::Pump();
}

}  // namespace engine
