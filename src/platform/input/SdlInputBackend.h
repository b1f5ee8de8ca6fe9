#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "platform/input/InputBackend.h"

union SDL_Event;

namespace engine {

class Window;

// The window's keyboard, mouse and touch screen. Positions are frame pixels from the bottom
// left; SDL's touch fingers get small ids of their own. Mouse events that SDL makes up from
// touches are left out, so a finger is not counted twice. When the window loses focus,
// whatever is held is let go, so no key or finger stays down while the player is away.
class SdlInputBackend : public InputBackend {
public:
    explicit SdlInputBackend(Window& window);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    void Poll(double realtime, std::vector<InputEvent>& out) override;
    // Turns one SDL event into input events (the window calls this as events arrive).
    void Translate(const SDL_Event& event);

private:
    int FingerId(std::int64_t sdlFinger, bool releasing);
    void Emit(const InputEvent& event);
    // A mouse position in window coordinates, in frame pixels.
    Vector2 At(int windowX, int windowY) const;
    void LetGoOfEverything();

    Window& window_;
    int listener_ = 0;
    std::vector<InputEvent> pending_;
    std::map<std::int64_t, int> fingers_;
    std::set<KeyCode> keysHeld_;
    std::set<int> buttonsHeld_;
    Vector2 mouseAt_;
};

}  // namespace engine
