#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"

using namespace engine;

namespace {

// Without a sound card the player hears about it once, in the log; ALSA's own lines (eight
// of them) used to reach the terminal first, whatever the log level.
TEST(SdlAudioBackendTest, OpeningSaysNothingOnTheTerminalBeyondTheLog) {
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
    EXPECT_EQ(terminal, "");
    EXPECT_EQ(warnings.size(), opened ? 0u : 1u);
}

}  // namespace
