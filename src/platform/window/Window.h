#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowSettings {
    std::string title = "Gravenmoor";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullScreen = false;
    bool vsync = true;
};

// The game's window with its OpenGL 3.3 core context, on SDL2. Under SDL's "offscreen"
// video driver it has no display and draws into memory (tests and CI use that).
class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    // Null with a one-line reason when no window can be had: no display (and the offscreen
    // driver not asked for), or no OpenGL 3.3 context.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Reads the pending events: window size, focus, close, the window's own keys (Escape
    // quits, F11 or Alt+Enter toggles full screen, F3 the frame-time overlay), then hands
    // each event to the listeners (the input devices).
    void PollEvents();
    // Returns an id for RemoveEventListener.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);
    void SwapBuffers();

    bool closeRequested() const { return closeRequested_; }
    // The frame-time overlay, toggled by F3.
    bool overlay() const { return overlay_; }
    void overlay(bool on) { overlay_ = on; }
    // Focus changes since the last call, oldest first (true: gained).
    std::vector<bool> TakeFocusChanges() { return std::move(focusChanges_); }

    // A point in window coordinates (SDL's, y down) in frame pixels with y up, as the game reads them.
    float PixelX(float windowX) const;
    float PixelY(float windowY) const;

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool fullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);
    // A new size in window coordinates, as a player dragging its border would give it.
    void SetSize(int width, int height);
    // Waits for the display's refresh when on; false when the driver cannot.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    // The offscreen driver: no one is watching, so no refresh to wait for.
    bool offscreen() const { return offscreen_; }

private:
    Window() = default;
    void RefreshSize();
    void HandleOwnKeys(const SDL_Event& event);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    struct Listener {
        int id;
        EventListener callback;
    };
    std::vector<Listener> listeners_;
    int nextListenerId_ = 0;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::vector<bool> focusChanges_;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    bool closeRequested_ = false;
    bool overlay_ = false;
    bool fullScreen_ = false;
    bool vsync_ = false;
    bool offscreen_ = false;
};

}  // namespace engine
