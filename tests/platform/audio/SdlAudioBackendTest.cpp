#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// Without a sound card the player hears about it once, in the log; ALSA's own lines (eight
// of them) used to reach the terminal first, whatever the log level.
TEST(SdlAudioBackendTest, OpeningSaysNothingOnTheTerminalBeyondTheLog) {
    // The test programs play into SDL's dummy device; this one looks for a card as the game does.
    const std::string driver = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    testing::internal::CaptureStderr();
    bool opened = false;
    {
        auto backend = SdlAudioBackend::Open();
        opened = backend != nullptr;
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    Log::SetSink({});
    if (driver.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(terminal, "");
    EXPECT_EQ(warnings.size(), opened ? 0u : 1u);
}

}  // namespace
