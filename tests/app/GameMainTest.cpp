/*
 * Starts the game through GameMain::Run inside the test process and judges it by the returned
 * status, the text on stderr and the picture left on disk. The windowed cases first set or clear
 * the SDL video driver with ScopedEnv, then take their options from Windowed and adjust them. A
 * finished run gives status 0, a picture that fails at writing gives 1, and a run refused for its
 * options or for want of a display gives 2. The environment belongs to the whole process, so each
 * guard must be made before Run and stay alive until it returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "GameMain.h"
#include "support/TemporaryFolder.h"

namespace {

// Sets or removes an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means the variable was not set before, so it is removed again rather than
        // set to an empty string.
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

Options Windowed(double seconds, const support::TemporaryFolder& folder) {
    Options o;
    o.seconds = seconds;
    o.logLevel = engine::LogLevel::Error;
    o.offline = true;
    // The cloud directory lies in the test's own folder, so tests share no saved games.
    o.cloudDir = (folder.Path() / "cloud").string();
    return o;
}

TEST(GameMainTest, WithoutADisplayTheGameRefusesAndSuggestsHeadless) {
    // SDL takes a driver named in SDL_VIDEODRIVER first and otherwise looks for a display, so all
    // three variables must go for the start to fail on a desktop machine too.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    support::TemporaryFolder folder;
    testing::internal::CaptureStderr();
    const int status = GameMain::Run(Windowed(0.1, folder));
    // Reading the captured text also ends the capture, so it is kept for both checks and their
    // failure messages.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    EXPECT_NE(said.find("--headless"), std::string::npos) << said;
    // The first line break must be the last character, which means the message is exactly one
    // line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST(GameMainTest, OffscreenRunsWriteTheLastFrameAsAPicture) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    const std::string path = (folder.Path() / "shot.png").string();
    Options o = Windowed(0.2, folder);
    o.screenshot = path;
    EXPECT_EQ(GameMain::Run(o), 0);
    // file_size throws when the file is missing, so this line also checks that the picture exists.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST(GameMainTest, AScreenshotThatCannotBeWrittenIsAFailure) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    Options o = Windowed(0.05, folder);
    o.screenshot = "/nonexistent-folder/shot.png";
    testing::internal::CaptureStderr();
    // Status 1, not 2: the options are accepted and the failure comes from writing the picture.
    EXPECT_EQ(GameMain::Run(o), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("screenshot not written"), std::string::npos);
}

// A screenshot once renamed its picture over whatever the path was: a link became a file.
TEST(GameMainTest, AScreenshotOverALinkIsRefusedBeforeTheRun) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    const std::filesystem::path victim = folder.Path() / "victim.png";
    { std::ofstream(victim) << "keep me"; }
    const std::filesystem::path link = folder.Path() / "shot.png";
    std::filesystem::create_symlink(victim, link);
    Options o = Windowed(0.05, folder);
    o.screenshot = link.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain::Run(o), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    // The whole text is compared, so any further output on stderr fails the test as well.
    EXPECT_EQ(said, "gravenmoor: --screenshot refused: " + link.string() +
                        " is a symbolic link, not a regular file; give a new path or a regular file\n");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The seven bytes are the text "keep me", written without a line break; a picture written
    // through the link would change the size.
    EXPECT_EQ(std::filesystem::file_size(victim), 7u);
}

// The picture's size, from its header.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Zeroed first, so a missing file reads as a 0 by 0 picture and fails the comparison instead
    // of giving random numbers.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the high byte first: the bytes 0, 0, 2, 128 give 2 * 256 + 128 =
    // 640.
    auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
    // The 8 signature bytes, the 4-byte chunk length and the 4-byte chunk type come first, so the
    // width starts at byte 16 and the height at byte 20.
    return {word(16), word(20)};
}

// One line of an input script, made of a time, the command and a size, with the width and height
// the picture must have after it.
struct ScriptedScreen {
    const char* name;
    const char* line;
    std::pair<int, int> picture;
};

class GameMainScreenLine : public ::testing::TestWithParam<ScriptedScreen> {};

// In a window a script's screen line sizes the window, within what the display shows; it
// once changed only the drawn area (a quarter of the window, or nothing at all).
TEST_P(GameMainScreenLine, ResizesTheWindowWithinTheDisplay) {
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    support::TemporaryFolder folder;
    const std::filesystem::path script = folder.Path() / "input.txt";
    { std::ofstream(script) << GetParam().line << "\n"; }
    const std::filesystem::path shot = folder.Path() / "shot.png";
    Options o = Windowed(0.1, folder);
    o.input = script.string();
    o.screenshot = shot.string();
    EXPECT_EQ(GameMain::Run(o), 0);
    EXPECT_EQ(PngSize(shot), GetParam().picture);
}

// The second case asks for 20000 by 200 and gets 4096 by 200: each side is limited separately, and
// the height is not scaled down with the width.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameMainScreenLine,
    ::testing::Values(ScriptedScreen{"Smaller", "0 screen 640 360", {640, 360}},
                      ScriptedScreen{"WiderThanTheDisplay", "0 screen 20000 200", {4096, 200}}),
    [](const ::testing::TestParamInfo<ScriptedScreen>& info) { return std::string(info.param.name); });

TEST(GameMainTest, AHeadlessRunCannotTakeAScreenshot) {
    support::TemporaryFolder folder;
    Options o = Windowed(0.05, folder);
    // No video driver is chosen here, as the run is headless; asking for a picture as well is what
    // gets it refused.
    o.headless = true;
    o.screenshot = "shot.png";
    testing::internal::CaptureStderr();
    EXPECT_EQ(GameMain::Run(o), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--screenshot"), std::string::npos);
}

}  // namespace
