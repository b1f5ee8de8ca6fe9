#pragma once

namespace engine {

class Application {
public:
    // Ends the run at the end of this frame.
    static void Quit();
    static bool isQuitting();
    static bool isFocused();
};

}  // namespace engine
