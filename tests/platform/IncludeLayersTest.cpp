/*
 * Enforces the include order of the source tree. LayerOf turns a path into a number, and Violation
 * compares the including file's number with that of the included path, returning a message when
 * the include points upwards. A table of cases pins down Violation itself; the last test then
 * walks the real sources and passes every quoted include through the same function. The position
 * of a name in kPlatformFolders is its layer, so moving an entry changes what is allowed.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The engine's folders from the bottom up (docs/layers.md says why): a folder includes only
// itself and the folders before it. The platform's own top files come after all of them.
constexpr std::array<const char*, 15> kPlatformFolders = {
    "math", "text", "core", "json", "services", "window", "gfx",
    "input", "audio", "anim", "fx", "physics", "archery", "ui", "render"};
// These four start well above the folder indexes, which run from 0 to 14, so a new engine folder
// can be added without renumbering them.
constexpr int kPlatformTop = 100;
constexpr int kGame = 200;
constexpr int kScenes = 300;
constexpr int kApp = 400;

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

// The layer of a path below src/ (as includes name it: "platform/ui/Text.h"), or none.
std::optional<int> LayerOf(const std::string& path) {
    const std::vector<std::string> parts = Split(path);
    // A bare name such as "Text.h" has no folder to judge by and gets no layer.
    if (parts.size() < 2) return std::nullopt;
    if (parts[0] == "platform") {
        // Two parts mean a file directly in platform/, such as "platform/EngineSetup.h"; with
        // three, as in "platform/ui/Text.h", the folder's index counts, here 13.
        if (parts.size() == 2) return kPlatformTop;
        for (std::size_t i = 0; i < kPlatformFolders.size(); ++i)
            if (parts[1] == kPlatformFolders[i]) return static_cast<int>(i);
        return std::nullopt;
    }
    if (parts[0] == "data" || parts[0] == "combat" || parts[0] == "world" || parts[0] == "menu") return kGame;
    if (parts[0] == "scenes") return kScenes;
    return std::nullopt;
}

// Why a file (its path from the source root) may not include `included`; empty when it may.
std::string Violation(const std::string& file, const std::string& included) {
    std::optional<int> from;
    // rfind with position 0 can match only at the start, so this is a prefix test. The file path
    // still has its "src/", which is cut off because LayerOf expects paths as includes spell them.
    if (file.rfind("app/", 0) == 0) from = kApp;
    else if (file.rfind("src/", 0) == 0) from = LayerOf(file.substr(4));
    const std::optional<int> to = LayerOf(included);
    // A new engine folder takes its place in the order before anything may include it.
    if (file.rfind("src/platform/", 0) == 0 && !from) return file + " is in no layer of the order";
    // Other paths without a layer, such as a header named without a folder, fall through and are
    // allowed by the next line.
    if (included.rfind("platform/", 0) == 0 && !to) return included + " is in no layer of the order";
    // Equal layers pass, so a folder may include itself. For a file in ui (13), gfx (6) is allowed
    // and render (14) is refused.
    if (!from || !to || *to <= *from) return {};
    return file + " includes " + included + ", which sits above it";
}

struct LayerCase {
    const char* name;
    const char* file;
    const char* included;
    bool allowed;
};

class IncludeLayersTest : public ::testing::TestWithParam<LayerCase> {};

TEST_P(IncludeLayersTest, AnIncludeGoesDownTheLayersOnly) {
    const LayerCase& c = GetParam();
    // Only whether a message came back is compared, so its wording can change freely.
    EXPECT_EQ(Violation(c.file, c.included).empty(), c.allowed) << c.file << " -> " << c.included;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeLayersTest,
    ::testing::Values(
        LayerCase{"UiReadsGraphicsResources", "src/platform/ui/RawImage.h", "platform/gfx/Texture.h", true},
        LayerCase{"UiReachesIntoTheDrawer", "src/platform/ui/RawImage.h", "platform/render/RenderSystem.h", false},
        LayerCase{"InputReadsTheWindow", "src/platform/input/SdlInputBackend.cpp", "platform/window/Window.h", true},
        LayerCase{"WindowReachesIntoInput", "src/platform/window/Window.cpp", "platform/input/Input.h", false},
        LayerCase{"CoreWritesUtf8", "src/platform/core/LogLine.cpp", "platform/text/Utf8.h", true},
        LayerCase{"TextReachesIntoCore", "src/platform/text/Utf8.cpp", "platform/core/Log.h", false},
        LayerCase{"PlatformIncludesTheGame", "src/platform/core/Runtime.cpp", "data/Player_Data.h", false},
        LayerCase{"GameIncludesItsScenes", "src/data/Scene_Manager.cpp", "scenes/MenuScene.h", false},
        LayerCase{"ScenesIncludeTheGame", "src/scenes/MenuScene.cpp", "menu/WeaponStats1.h", true},
        LayerCase{"AppIncludesTheEngineSetUp", "app/GameMain.cpp", "platform/EngineSetup.h", true},
        LayerCase{"AFolderOutsideTheOrder", "src/platform/net/Socket.cpp", "platform/core/Log.h", false},
        LayerCase{"EngineSetUpIncludesEveryFolder", "src/platform/EngineSetup.cpp", "platform/render/RenderSystem.h",
                  true}),
    [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// Every quoted include of src/ and app/, checked against the layers.
TEST(IncludeLayers, NoSourceFileIncludesALayerAboveIt) {
    const fs::path root = GRAVENMOOR_SOURCE_DIR;
    // Captures the path between the quotes. Includes in angle brackets do not match and are not
    // checked.
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int files = 0;
    for (const char* top : {"src", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            ++files;
            // Violation tests prefixes with forward slashes, which generic_string gives on every
            // platform.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line))
                if (std::regex_search(line, match, include)) {
                    const std::string why = Violation(file, match[1].str());
                    // EXPECT rather than ASSERT, so one run lists every offending include.
                    EXPECT_TRUE(why.empty()) << why;
                }
        }
    }
    // Without a lower bound the test would also pass if the walk found no sources at all.
    EXPECT_GT(files, 100);
}

}  // namespace
