#include "platform/input/ScriptedInputBackend.h"

#include <algorithm>

namespace engine {

namespace {
// Real time adds up frame by frame; a frame may land a hair before an event's round time.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

void ScriptedInputBackend::Poll(double realtime, std::vector<InputEvent>& out) {
    auto& entries = script_.entries;
    while (next_ < entries.size() && entries[next_].time <= realtime + kTimeTolerance) {
        out.push_back(entries[next_].event);
        ++next_;
    }
}

void ScriptedInputBackend::Add(double time, const InputEvent& event) {
    auto& entries = script_.entries;
    // After every entry due no later, so that events added together keep their order.
    auto at = std::upper_bound(entries.begin() + static_cast<std::ptrdiff_t>(next_), entries.end(), time,
                               [](double t, const InputScript::Entry& e) { return t < e.time; });
    entries.insert(at, {time, event});
}

}  // namespace engine
