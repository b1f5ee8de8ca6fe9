#pragma once

#include <memory>

namespace engine {
class Window;
}

// While it lives, an input script's screen lines resize the window, cut down to what its
// display can show (with a warning) instead of changing only the drawn area.
class WindowResizer {
public:
    // With no display (the offscreen driver) a side beyond this asks too much of the software renderer.
    static constexpr int kLargestOffscreenSide = 4096;

    explicit WindowResizer(const std::shared_ptr<engine::Window>& window);
    ~WindowResizer();
    WindowResizer(const WindowResizer&) = delete;
    WindowResizer& operator=(const WindowResizer&) = delete;

private:
    static void Resize(const std::weak_ptr<engine::Window>& window, int width, int height);
};
