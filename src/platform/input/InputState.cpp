/*
 * Folds device events into what the game can ask about the current frame. BeginFrame has to run
 * first: it clears the edges and movement of the last frame and drops finished touches, while held
 * keys and buttons carry over. Apply then sends each event to the key, mouse or touch helpers, and
 * the left mouse button may feed the touch helpers too. touches_ and frameStart_ run in parallel
 * and live_ holds indexes into both, so the three have to change together.
 */
#include "platform/input/InputState.h"

#include <algorithm>

#include "platform/window/Screen.h"

namespace engine {

void InputState::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseDelta_ = {};
    scroll_ = {};
    // Live touches move up in place: a finger held down costs no allocation per frame.
    std::size_t kept = 0;
    // kept never runs ahead of the touch being read, so no unread touch is overwritten. From
    // Ended, Moved, Began the last two move to places 0 and 1, and kept ends at 2.
    for (const Touch& t : touches_) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        Touch& next = touches_[kept++];
        next = t;
        next.phase = TouchPhase::Stationary;
        next.deltaPosition = {};
    }
    touches_.resize(kept);
    frameStart_.resize(kept);
    live_.resize(kept);
    // The indexes shifted with the touches, so live_ is rebuilt; each touch still listed here is
    // down.
    for (std::size_t i = 0; i < kept; ++i) {
        frameStart_[i] = touches_[i].position;
        live_[i] = i;
    }
}

void InputState::Apply(const InputEvent& e) {
    using Type = InputEvent::Type;
    switch (e.type) {
        case Type::KeyDown: SetKey(e.key, true); break;
        case Type::KeyUp: SetKey(e.key, false); break;
        case Type::MouseMove: MoveMouse(e.position); break;
        // The move comes first because the touch made by the left button begins at mousePosition_.
        case Type::MouseDown: MoveMouse(e.position); SetMouseButton(e.id, true); break;
        case Type::MouseUp: MoveMouse(e.position); SetMouseButton(e.id, false); break;
        case Type::MouseScroll: scroll_ += e.delta; break;
        case Type::TouchDown: TouchBegin(e.id, e.position); break;
        case Type::TouchMove: TouchMoveTo(e.id, e.position); break;
        case Type::TouchUp: TouchEnd(e.id, e.position, TouchPhase::Ended); break;
        case Type::TouchCancel: TouchEnd(e.id, e.position, TouchPhase::Canceled); break;
        case Type::ScreenSize:
            Screen::RequestSize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
            break;
    }
}

void InputState::ReleaseAll() {
    // Going through SetKey makes the releases show in GetKeyUp. Index 0 is None, which is never
    // held.
    for (int i = 1; i < kKeyCodeCount; ++i)
        if (held_[i]) SetKey(static_cast<KeyCode>(i), false);
    for (int b = 0; b < kMouseButtons; ++b)
        if (mouseHeld_[b]) SetMouseButton(b, false);
    for (std::size_t i : live_) touches_[i].phase = TouchPhase::Canceled;
    live_.clear();
}

bool InputState::anyKey() const {
    return std::find(held_.begin(), held_.end(), true) != held_.end() ||
           std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
}

bool InputState::anyKeyDown() const {
    return std::find(down_.begin(), down_.end(), true) != down_.end() ||
           std::find(mouseDown_.begin(), mouseDown_.end(), true) != mouseDown_.end();
}

// A report that changes nothing leaves no edge. A key pressed and released within one frame reads
// true in both GetKeyDown and GetKeyUp, though GetKey is already false.
void InputState::SetKey(KeyCode key, bool pressed) {
    int i = Index(key);
    if (i < 0 || held_[i] == pressed) return;
    held_[i] = pressed;
    (pressed ? down_ : up_)[i] = true;
}

void InputState::SetMouseButton(int button, bool pressed) {
    if (!ValidButton(button) || mouseHeld_[button] == pressed) return;
    mouseHeld_[button] = pressed;
    (pressed ? mouseDown_ : mouseUp_)[button] = true;
    if (button != 0 || !mouseActsAsTouch) return;
    if (pressed) TouchBegin(kMouseFingerId, mousePosition_);
    else TouchEnd(kMouseFingerId, mousePosition_, TouchPhase::Ended);
}

void InputState::MoveMouse(Vector2 position) {
    // Adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
    if (mouseActsAsTouch && mouseHeld_[0]) TouchMoveTo(kMouseFingerId, position);
}

std::size_t InputState::FindLive(int finger) const {
    for (std::size_t n = 0; n < live_.size(); ++n)
        if (touches_[live_[n]].fingerId == finger) return n;
    return kNotLive;
}

void InputState::TouchBegin(int finger, Vector2 position) {
    if (FindLive(finger) != kNotLive) {
        // A second press of a finger that is down reads as a move.
        TouchMoveTo(finger, position);
        return;
    }
    // Taken before the push, so it is the new touch's index. A finger that lifted and came down
    // again in one frame has two entries, and only the newer one is live.
    live_.push_back(touches_.size());
    touches_.push_back({finger, position, {}, TouchPhase::Began, 1});
    frameStart_.push_back(position);
}

void InputState::TouchMoveTo(int finger, Vector2 position) {
    const std::size_t n = FindLive(finger);
    if (n == kNotLive) return;
    const std::size_t i = live_[n];
    Touch& t = touches_[i];
    t.position = position;
    // Measured from the frame's start and not summed: from x 10 to 15 and back to 12 gives 2.
    t.deltaPosition = position - frameStart_[i];
    // Began stays for the whole frame, or a touch that moved at once would never show its start.
    if (t.phase != TouchPhase::Began) t.phase = t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
}

void InputState::TouchEnd(int finger, Vector2 position, TouchPhase phase) {
    const std::size_t n = FindLive(finger);
    if (n == kNotLive) return;
    const std::size_t i = live_[n];
    Touch& t = touches_[i];
    // A cancelled touch keeps its last position, since a cancel event carries none.
    if (phase == TouchPhase::Ended) {
        t.position = position;
        t.deltaPosition = position - frameStart_[i];
    }
    t.phase = phase;
    // Ended touches stay listed for this frame but are no longer searched.
    live_[n] = live_.back();
    // The last index has filled the gap at n; the order of live_ carries no meaning.
    live_.pop_back();
}

}  // namespace engine
