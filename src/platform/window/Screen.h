#pragma once

#include <functional>

namespace engine {

// The size of the screen (the window, or the headless frame) in pixels.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // Resizes whatever shows the screen to about width x height pixels.
    using Resizer = std::function<void(int width, int height)>;

    static int width();
    static int height();
    // Set by the window (or a script's screen event without a window); sizes below 1 pixel are ignored.
    static void SetSize(int width, int height);
    // A size asked for by an input script: with a resizer installed (a window) it decides,
    // and the window reports the size it got; without one the size is set as asked.
    static void RequestSize(int width, int height);
    // An empty resizer removes it.
    static void SetResizer(Resizer resizer);
};

}  // namespace engine
