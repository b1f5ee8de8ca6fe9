// Any input script the parser accepts holds only events the replay can deliver: times that start at
// zero or later and never go backwards, positions inside the coordinate range, known buttons and fingers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/InputScript.h"

using engine::InputEvent;
using engine::InputScript;

namespace {

bool Deliverable(const InputEvent& e) {
    const bool finite = std::isfinite(e.position.x) && std::isfinite(e.position.y);
    switch (e.type) {
        case InputEvent::Type::KeyDown:
        case InputEvent::Type::KeyUp: return e.key != engine::KeyCode::None;
        case InputEvent::Type::MouseMove:
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseUp: return finite && e.id >= 0 && e.id <= 2;
        case InputEvent::Type::TouchDown:
        case InputEvent::Type::TouchMove:
        case InputEvent::Type::TouchUp: return finite && e.id >= 0 && e.id <= 1000;
        case InputEvent::Type::ScreenSize: return e.position.x >= 1 && e.position.y >= 1;
        default: return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InputScript script;
    std::string error;
    if (!InputScript::Parse(text, script, error)) {
        if (error.rfind("line ", 0) != 0 || !script.entries.empty()) std::abort();
        return 0;
    }
    if (!error.empty()) std::abort();
    double last = 0.0;
    for (const InputScript::Entry& entry : script.entries) {
        if (!std::isfinite(entry.time) || entry.time < last || !Deliverable(entry.event)) std::abort();
        last = entry.time;
    }
    return 0;
}
