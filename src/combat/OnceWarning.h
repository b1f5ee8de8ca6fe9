#pragma once

#include <string>

#include "platform/core/Log.h"

// A warning about a missing part of a scene, given the first time only, not every frame.
class OnceWarning {
public:
    void Say(const std::string& message) {
        if (given_) return;
        given_ = true;
        engine::Log::Warning(message);
    }

private:
    bool given_ = false;
};
