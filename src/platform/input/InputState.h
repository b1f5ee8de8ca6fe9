#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

namespace engine {

// Keys, mouse and touches as the game reads them in one frame, built from the devices'
// events. The mouse's left button also acts as one touch (finger kMouseFingerId) when
// mouseActsAsTouch is set, as on the desktop.
class InputState {
public:
    static constexpr int kMouseButtons = 3;
    static constexpr int kMouseFingerId = 100;

    // Forgets this frame's edges and ended touches; called before the frame's events.
    void BeginFrame();
    void Apply(const InputEvent& event);
    // Lets every key, button and touch go (focus lost).
    void ReleaseAll();

    bool GetKey(KeyCode key) const { return Index(key) >= 0 && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Index(key) >= 0 && down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Index(key) >= 0 && up_[Index(key)]; }
    bool anyKey() const;
    bool anyKeyDown() const;

    bool GetMouseButton(int button) const { return ValidButton(button) && mouseHeld_[button]; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && mouseDown_[button]; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && mouseUp_[button]; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Mouse movement this frame, in pixels.
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    bool mouseActsAsTouch = true;

private:
    static int Index(KeyCode key) {
        int i = static_cast<int>(key);
        return i > 0 && i < kKeyCodeCount ? i : -1;
    }
    static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
    void SetKey(KeyCode key, bool pressed);
    void SetMouseButton(int button, bool pressed);
    void MoveMouse(Vector2 position);
    void TouchBegin(int finger, Vector2 position);
    void TouchMoveTo(int finger, Vector2 position);
    void TouchEnd(int finger, Vector2 position, TouchPhase phase);
    static constexpr std::size_t kNotLive = static_cast<std::size_t>(-1);
    // Where the finger's live touch is in live_, or kNotLive.
    std::size_t FindLive(int finger) const;

    std::array<bool, kKeyCodeCount> held_{};
    std::array<bool, kKeyCodeCount> down_{};
    std::array<bool, kKeyCodeCount> up_{};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    Vector2 scroll_;
    std::vector<Touch> touches_;
    // Where each live touch stood when the frame began, for its movement this frame.
    std::vector<Vector2> frameStart_;
    // Indexes into touches_ of the touches still down: only they are searched, so touches
    // that ended earlier in a crowded frame cost nothing.
    std::vector<std::size_t> live_;
};

}  // namespace engine
