/*
 * Lets a request for a screen size change the real window. The constructor registers a callback
 * with engine::Screen and the destructor clears it; each request is cut to the display, converted
 * from frame pixels to window points, applied, and compared with what the window then reports.
 */
#include "WindowResizer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"

namespace {

struct Size {
    int width;
    int height;
};

std::string Text(Size s) { return std::to_string(s.width) + " x " + std::to_string(s.height); }

// The largest window the display can show, in frame pixels.
Size Largest(const engine::Window& window, float pixelsPerPoint) {
    const int side = WindowResizer::kLargestOffscreenSide;
    SDL_Rect usable{};
    // A failed bounds query falls back to the same limit as the offscreen driver.
    if (window.offscreen() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return {side, side};
    // SDL gives the bounds in points: 1440 x 900 at 2 pixels per point allows 2880 x 1800.
    return {static_cast<int>(usable.w * pixelsPerPoint), static_cast<int>(usable.h * pixelsPerPoint)};
}

}  // namespace

WindowResizer::WindowResizer(const std::shared_ptr<engine::Window>& window) {
    // Weak, so the registered callback does not keep the window alive.
    std::weak_ptr<engine::Window> handle = window;
    engine::Screen::SetResizer([handle](int width, int height) { Resize(handle, width, height); });
}

WindowResizer::~WindowResizer() { engine::Screen::SetResizer({}); }

void WindowResizer::Resize(const std::weak_ptr<engine::Window>& handle, int width, int height) {
    std::shared_ptr<engine::Window> window = handle.lock();
    if (!window) return;
    const float pixelsPerPoint = window->PixelX(1.0f);
    const Size asked{width, height};
    const Size largest = Largest(*window, pixelsPerPoint);
    // Each side is cut on its own, so the proportions can change: 3840 x 1080 within 2880 x 1800
    // becomes 2880 x 1080.
    const Size fits{std::min(asked.width, largest.width), std::min(asked.height, largest.height)};
    if (fits.width != asked.width || fits.height != asked.height)
        engine::Log::Warning("Input script: screen " + Text(asked) + " does not fit the display; the window is made " +
                             Text(fits));
    window->SetSize(static_cast<int>(std::lround(fits.width / pixelsPerPoint)),
                    static_cast<int>(std::lround(fits.height / pixelsPerPoint)));
    // Read back because the window may not get the size it was asked to take.
    const Size got{window->drawableWidth(), window->drawableHeight()};
    if (got.width != fits.width || got.height != fits.height)
        engine::Log::Warning("Input script: screen " + Text(fits) + " asked for; the window got " + Text(got));
}
