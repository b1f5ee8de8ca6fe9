#pragma once

#include "platform/core/Event.h"

namespace engine {

class Application {
public:
    // Ends the run at the end of this frame.
    static void Quit();
    static bool isQuitting();
    static bool isFocused();

    // Raised as a run ends, once every behaviour has had OnApplicationQuit and the scene is
    // gone: for the process-wide parts (not scene objects) that must finish their work first.
    static Event<>& quitting();
};

}  // namespace engine
