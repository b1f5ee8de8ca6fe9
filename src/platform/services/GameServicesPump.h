#pragma once

#include "platform/core/Subsystem.h"

namespace engine {

// Delivers the game services' answers at the start of every frame, on the main thread.
class GameServicesPump : public Subsystem {
public:
    void BeginFrame() override;
};

}  // namespace engine
