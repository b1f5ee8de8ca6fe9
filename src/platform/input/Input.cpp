/*
 * Answers static input queries from the state of the current InputSystem. Every query looks the
 * system up anew through State() or, for the gyroscope, directly, so nothing is cached here
 * between calls. With no system, keys, buttons and touches come from a default state and the
 * gyroscope is an absent one.
 */
#include "platform/input/Input.h"

#include "platform/core/Log.h"
#include "platform/input/AbsentGyroscope.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {

const InputState& State() {
    // Static because a reference to it is returned and must outlive the call.
    static const InputState untouched;
    InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->state() : untouched;
}

// Applied to mouse movement and the wheel alike: a delta of 30 reads as 3.
constexpr float kMouseAxisScale = 0.1f;

float KeyAxis(KeyCode negative, KeyCode negativeArrow, KeyCode positive, KeyCode positiveArrow) {
    const InputState& s = State();
    float value = 0.0f;
    // A key and its arrow count once, so holding both still gives -1; opposite directions cancel
    // to 0.
    if (s.GetKey(negative) || s.GetKey(negativeArrow)) value -= 1.0f;
    if (s.GetKey(positive) || s.GetKey(positiveArrow)) value += 1.0f;
    return value;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return State().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
bool Input::anyKey() { return State().anyKey(); }
bool Input::anyKeyDown() { return State().anyKeyDown(); }

bool Input::GetMouseButton(int button) { return State().GetMouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }

Vector3 Input::mousePosition() {
    Vector2 p = State().mousePosition();
    return {p.x, p.y, 0.0f};
}

Vector2 Input::mouseScrollDelta() { return State().mouseScrollDelta(); }

// Names must match exactly, including case and spaces. An unknown one warns on each call and reads
// as 0, like an axis at rest.
float Input::GetAxis(const std::string& axisName) {
    if (axisName == "Mouse X") return State().mouseDelta().x * kMouseAxisScale;
    if (axisName == "Mouse Y") return State().mouseDelta().y * kMouseAxisScale;
    if (axisName == "Mouse ScrollWheel") return State().mouseScrollDelta().y * kMouseAxisScale;
    if (axisName == "Horizontal") return KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    if (axisName == "Vertical") return KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    Log::Warning("Input axis " + axisName + " is not set up");
    return 0.0f;
}

int Input::touchCount() { return State().touchCount(); }

Touch Input::GetTouch(int index) {
    const auto& all = State().touches();
    // Valid indices run from 0 to touchCount() - 1; others warn and yield a default Touch.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Warning("Input::GetTouch: no touch " + std::to_string(index));
        return {};
    }
    return all[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches(); }

Gyroscope& Input::gyro() {
    // Shared by all callers without a system; it holds no state, and switching it on has no
    // effect.
    static AbsentGyroscope none;
    InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->gyroscope() : none;
}

}  // namespace engine
