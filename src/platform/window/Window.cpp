#include "platform/window/Window.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "platform/window/Screen.h"

namespace engine {

namespace {

// Drivers that have no display of their own.
bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool AskedForDriver(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && driver && SDL_strcasecmp(asked, driver) == 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    const char* kNoDisplay = "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one)";
    // Probing for a display that is not there makes SDL's back ends print their own complaints.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL falls back to its offscreen driver when there is no display; a player would see
    // nothing, so only a run that asked for it gets it.
    if (IsHeadlessDriver(driver) && !AskedForDriver(driver)) {
        error = kNoDisplay;
        return nullptr;
    }
    w->offscreen_ = IsHeadlessDriver(driver);
    // The OpenGL driver stays loaded until the process ends (one extra load, never undone):
    // unloading it with the last window throws away state that the driver never frees.
    static const bool driverPinned = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverPinned;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    w->fullScreen_ = settings.fullScreen;
    w->SetVsync(settings.vsync);
    w->RefreshSize();
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    // SDL's video stays up until the process ends, for the same reason as the driver above.
}

void Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: closeRequested_ = true; break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanges_.push_back(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusChanges_.push_back(false);
                break;
            case SDL_KEYDOWN: HandleOwnKeys(event); break;
            default: break;
        }
        for (auto& listener : listeners_) listener.callback(event);
    }
}

void Window::HandleOwnKeys(const SDL_Event& event) {
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if (key == SDLK_ESCAPE) closeRequested_ = true;
    if (key == SDLK_F11 || (alt && key == SDLK_RETURN)) SetFullScreen(!fullScreen_);
    if (key == SDLK_F3) overlay_ = !overlay_;
}

void Window::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullScreen_ = on;
    RefreshSize();
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    RefreshSize();
}

bool Window::SetVsync(bool on) {
    // Adaptive sync first where the driver has it, then plain.
    bool ok = on ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
    vsync_ = on && ok && !offscreen_;
    return ok;
}

int Window::AddEventListener(EventListener listener) {
    listeners_.push_back({++nextListenerId_, std::move(listener)});
    return nextListenerId_;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

float Window::PixelX(float windowX) const { return windowX * drawableWidth_ / static_cast<float>(windowWidth_); }

float Window::PixelY(float windowY) const {
    return drawableHeight_ - windowY * drawableHeight_ / static_cast<float>(windowHeight_);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
    if (windowWidth_ < 1) windowWidth_ = 1;
    if (windowHeight_ < 1) windowHeight_ = 1;
    if (drawableWidth_ < 1) drawableWidth_ = 1;
    if (drawableHeight_ < 1) drawableHeight_ = 1;
    Screen::SetSize(drawableWidth_, drawableHeight_);
}

}  // namespace engine
