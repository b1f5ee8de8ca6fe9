#pragma once

namespace engine {

// The size of the screen (the window, or the headless frame) in pixels.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    // Set by the window (or a script's screen event); sizes below 1 pixel are ignored.
    static void SetSize(int width, int height);
};

}  // namespace engine
