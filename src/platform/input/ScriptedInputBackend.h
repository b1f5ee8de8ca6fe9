#pragma once

#include <cstddef>

#include "platform/input/InputBackend.h"
#include "platform/input/InputScript.h"

namespace engine {

// Replays a script: each event is delivered at the first frame whose real time has reached
// its time. Tests may also add events by hand.
class ScriptedInputBackend : public InputBackend {
public:
    ScriptedInputBackend() = default;
    explicit ScriptedInputBackend(InputScript script) : script_(std::move(script)) {}

    void Poll(double realtime, std::vector<InputEvent>& out) override;

    // Delivered at the first frame at or after that time (in order with the script).
    void Add(double time, const InputEvent& event);
    // Delivered at the next frame.
    void Push(const InputEvent& event) { Add(0.0, event); }
    bool finished() const { return next_ >= script_.entries.size(); }

private:
    InputScript script_;
    std::size_t next_ = 0;
};

}  // namespace engine
