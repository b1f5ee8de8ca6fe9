#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "GameMain.h"
#include "support/TemporaryFolder.h"

namespace {

// Sets or removes an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

Options Windowed(double seconds, const support::TemporaryFolder& folder) {
    Options o;
    o.seconds = seconds;
    o.logLevel = engine::LogLevel::Error;
    o.offline = true;
    o.cloudDir = (folder.Path() / "cloud").string();
    return o;
}

TEST(GameMainTest, WithoutADisplayTheGameRefusesAndSuggestsHeadless) {
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    support::TemporaryFolder folder;
    testing::internal::CaptureStderr();
    const int status = GameMain::Run(Windowed(0.1, folder));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(GameMainTest, OffscreenRunsWriteTheLastFrameAsAPicture) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    Options o = Windowed(0.2, folder);
    o.screenshot = path;
    EXPECT_EQ(GameMain::Run(o), 0);
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(GameMainTest, AScreenshotThatCannotBeWrittenIsAFailure) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    Options o = Windowed(0.05, folder);
    o.screenshot = "/nonexistent-folder/shot.png";
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain::Run(o), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("screenshot not written"), std::string::npos);
}

TEST(GameMainTest, AHeadlessRunCannotTakeAScreenshot) {
    support::TemporaryFolder folder;
    Options o = Windowed(0.05, folder);
    o.headless = true;
    o.screenshot = "shot.png";
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain::Run(o), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--screenshot"), std::string::npos);
}

}  // namespace
