/*
 * Checks which paths the PNG writer will replace and what it leaves on disk. Each refusal case
 * puts a link, pipe or folder at the target, then asks CanWriteOver and Write, which must give the
 * same message and change neither that thing nor the regular file beside it. Further tests cover a
 * device, a new path, an existing file and a link waiting at a temporary name. Counting the
 * folder's entries shows whether a temporary file stayed behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx/PngWriter.h"
#include "support/TemporaryFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Enough for the 2 by 2 pictures below at four bytes a pixel: 2 * 2 * 4 = 16.
const std::vector<std::uint8_t> kPixels(16, 255);

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Only the picture's own file and what the case made are in the folder afterwards.
std::size_t Entries(const fs::path& folder) {
    // The iterator skips "." and "..", so an empty folder counts as 0.
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

struct NotARegularFile {
    const char* name;
    // Puts the thing at `target` in the folder; `victim` is a regular file it may point at.
    void (*make)(const fs::path& target, const fs::path& victim);
    // Asked after the refused write. For links it must look at the link itself, as is_symlink
    // does, or a dangling one would seem to be gone.
    bool (*stillThere)(const fs::path& target);
    // Goes word for word into the expected message, article included, as in "is a pipe, not a
    // regular file".
    const char* kind;
};

class PngWriterRefuses : public ::testing::TestWithParam<NotARegularFile> {};

TEST_P(PngWriterRefuses, ToReplaceWhatIsNotARegularFile) {
    support::TemporaryFolder folder;
    const fs::path target = folder.Path() / "shot.png";
    const fs::path victim = folder.Path() / "victim.txt";
    WriteText(victim, "keep me");
    GetParam().make(target, victim);
    std::string error;
    EXPECT_FALSE(PngWriter::CanWriteOver(target.string(), error));
    EXPECT_EQ(error, target.string() + " is " + GetParam().kind + ", not a regular file");
    // Emptied so that the next message checked can only come from Write.
    error.clear();
    EXPECT_FALSE(PngWriter::Write(target.string(), 2, 2, kPixels, true, error));
    EXPECT_EQ(error, target.string() + " is " + GetParam().kind + ", not a regular file");
    EXPECT_TRUE(GetParam().stillThere(target));
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_EQ(Entries(folder.Path()), 2u);  // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngWriterRefuses,
    ::testing::Values(
        NotARegularFile{"LinkToAFile", [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); },
                        [](const fs::path& t) { return fs::is_symlink(t); }, "a symbolic link"},
        NotARegularFile{"DanglingLink", [](const fs::path& t, const fs::path&) { fs::create_symlink("nowhere", t); },
                        [](const fs::path& t) { return fs::is_symlink(t); }, "a symbolic link"},
        NotARegularFile{"Pipe", [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); },
                        [](const fs::path& t) { return fs::is_fifo(t); }, "a pipe"},
        NotARegularFile{"Folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); },
                        [](const fs::path& t) { return fs::is_directory(t); }, "a folder"}),
    [](const ::testing::TestParamInfo<NotARegularFile>& info) { return std::string(info.param.name); });

TEST(PngWriterTest, DevicesAreNeverReplaced) {
    std::string error;
    // Only the question is put, with no Write after it, so the device stays untouched even when
    // this check fails.
    EXPECT_FALSE(PngWriter::CanWriteOver("/dev/full", error));
    EXPECT_EQ(error, "/dev/full is a device, not a regular file");
}

TEST(PngWriterTest, ANewPathOrARegularFileGetsThePicture) {
    support::TemporaryFolder folder;
    const fs::path fresh = folder.Path() / "new.png";
    const fs::path old = folder.Path() / "old.png";
    WriteText(old, "an older picture");
    for (const fs::path& path : {fresh, old}) {
        std::string error;
        ASSERT_TRUE(PngWriter::Write(path.string(), 2, 2, kPixels, true, error)) << error;
        // A PNG file opens with the byte 0x89 and then the letters "PNG", so the letters start at
        // index 1.
        EXPECT_EQ(ReadFile(path).substr(1, 3), "PNG");
    }
    EXPECT_EQ(Entries(folder.Path()), 2u);
}

// A link left where the temporary file once was named is not written through.
TEST(PngWriterTest, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
    support::TemporaryFolder folder;
    const fs::path target = folder.Path() / "shot.png";
    const fs::path victim = folder.Path() / "victim.txt";
    WriteText(victim, "keep me");
    // A writer that opened this fixed name would send the picture through the link and into
    // victim.txt.
    fs::create_symlink(victim, folder.Path() / "shot.png.part");
    std::string error;
    ASSERT_TRUE(PngWriter::Write(target.string(), 2, 2, kPixels, true, error)) << error;
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_EQ(ReadFile(target).substr(1, 3), "PNG");
}

}  // namespace
