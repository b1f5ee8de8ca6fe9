/*
 * Translates SDL events into the engine's input events and queues them until the next frame. The
 * window's listener calls Translate as events arrive, Emit records what is held and appends to
 * pending_, and Poll hands the queue over. The record of held keys, buttons and fingers lets a
 * loss of focus release them all.
 */
#include "platform/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include "platform/window/Window.h"

namespace engine {

namespace {

KeyCode KeyOf(SDL_Keycode sym) {
    // Letters run without gaps in both SDL and KeyCode, so the offset carries over: SDLK_c is 2
    // past SDLK_a and gives KeyCode::C. Digits and F1 to F12 work the same way, so these runs in
    // the enum have to stay unbroken.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        // Translate drops keys that map to None.
        default: return KeyCode::None;
    }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the game 0 left, 1 right, 2 middle.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend(Window& window) : window_(window) {
    listener_ = window_.AddEventListener([this](const SDL_Event& event) { Translate(event); });
}

// The listener captured this, so it has to go before the object does. The window must therefore
// outlive the backend.
SdlInputBackend::~SdlInputBackend() { window_.RemoveEventListener(listener_); }

// The time is not needed: whatever has arrived is due now. Clearing the queue delivers each event
// once.
void SdlInputBackend::Poll(double, std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

Vector2 SdlInputBackend::At(int windowX, int windowY) const {
    return {window_.PixelX(static_cast<float>(windowX)), window_.PixelY(static_cast<float>(windowY))};
}

void SdlInputBackend::Emit(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::KeyDown: keysHeld_.insert(event.key); break;
        case Type::KeyUp: keysHeld_.erase(event.key); break;
        // The position is remembered so that a release forced by LetGoOfEverything has a place to
        // report.
        case Type::MouseDown: buttonsHeld_.insert(event.id); mouseAt_ = event.position; break;
        case Type::MouseUp: buttonsHeld_.erase(event.id); mouseAt_ = event.position; break;
        case Type::MouseMove: mouseAt_ = event.position; break;
        default: break;
    }
    pending_.push_back(event);
}

void SdlInputBackend::LetGoOfEverything() {
    using Type = InputEvent::Type;
    // Walks a copy, because Emit erases from keysHeld_ and would invalidate the loop's iterator.
    // The buttons below need the same.
    for (KeyCode key : std::set<KeyCode>(keysHeld_)) Emit(InputEvent::Key(Type::KeyUp, key));
    for (int button : std::set<int>(buttonsHeld_)) Emit(InputEvent::Mouse(Type::MouseUp, button, mouseAt_));
    // Skips Emit, which keeps no record of fingers. The position is left empty because InputState
    // ignores it for a cancel.
    for (const auto& [finger, id] : fingers_) pending_.push_back(InputEvent::Touch(Type::TouchCancel, id, {}));
    fingers_.clear();
}

void SdlInputBackend::Translate(const SDL_Event& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            // A release made while another window has the focus may not be reported here, and the
            // key would read as held from then on.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LetGoOfEverything();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is not a new press.
            if (event.key.repeat) return;
            const KeyCode key = KeyOf(event.key.keysym.sym);
            if (key == KeyCode::None) return;
            Emit(InputEvent::Key(event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp, key));
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id. The finger cases below
            // already handle them, so without this check, here and for buttons and wheel, one
            // finger would act twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            Emit(InputEvent::Mouse(Type::MouseMove, 0, At(event.motion.x, event.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return;
            const Type type = event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
            Emit(InputEvent::Mouse(type, button, At(event.button.x, event.button.y)));
            return;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            const Vector2 delta{static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            Emit(InputEvent{Type::MouseScroll, KeyCode::None, 0, {}, delta});
            return;
        }
        // With a drawable height of 800, a finger at y 0.25 lands at (1 - 0.25) × 800 = 600 pixels
        // from the bottom.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come in 0..1 of the window, y down.
            const Vector2 at{event.tfinger.x * window_.drawableWidth(),
                             (1.0f - event.tfinger.y) * window_.drawableHeight()};
            const bool up = event.type == SDL_FINGERUP;
            const int id = FingerId(event.tfinger.fingerId, up);
            const Type type = event.type == SDL_FINGERDOWN ? Type::TouchDown : (up ? Type::TouchUp : Type::TouchMove);
            Emit(InputEvent::Touch(type, id, at));
            return;
        }
        default: return;
    }
}

// Maps SDL's 64-bit finger ids to small ones that stay the same while the finger is down. With ids
// 0 and 1 in use, lifting 0 frees it for the next finger, while the other keeps 1.
int SdlInputBackend::FingerId(std::int64_t sdlFinger, bool releasing) {
    auto found = fingers_.find(sdlFinger);
    int id = 0;
    if (found != fingers_.end()) {
        id = found->second;
    } else {
        // The lowest id no live finger holds, as touch screens number them.
        auto held = [this](int candidate) {
            for (const auto& entry : fingers_)
                if (entry.second == candidate) return true;
            return false;
        };
        while (held(id)) ++id;
        fingers_[sdlFinger] = id;
    }
    // Comes after the id is read, so the release event still carries it.
    if (releasing) fingers_.erase(sdlFinger);
    return id;
}

}  // namespace engine
