/*
 * Checks which files the input script loader accepts: regular files up to 16 MiB, also through a
 * symbolic link or with a byte order mark at the start. Directories, devices, pipes and larger
 * files must be refused with an exact message. Test files are made in a temporary folder, loaded
 * by path, and judged by the error or the parsed entries.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/input/InputScript.h"
#include "support/TemporaryFolder.h"

using namespace engine;

namespace {

// Binary mode keeps every byte as given. The unnamed stream closes at the end of the statement, so
// the file is complete before it is loaded.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct NotAFile {
    const char* name;
    // Made in the test's folder; returns the path to load.
    std::string (*make)(const std::filesystem::path& folder);
};

class InputScriptFileRefuses : public ::testing::TestWithParam<NotAFile> {};

// A directory once read as an empty script, /dev/zero ran out of memory, a pipe would wait for ever.
TEST_P(InputScriptFileRefuses, WhatIsNotARegularFile) {
    support::TemporaryFolder folder;
    const std::string path = GetParam().make(folder.Path());
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::LoadFile(path, script, error));
    EXPECT_EQ(error, "input script " + path + " is not a regular file");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptFileRefuses,
    ::testing::Values(NotAFile{"Directory", [](const std::filesystem::path& f) { return f.string(); }},
                      NotAFile{"EndlessDevice", [](const std::filesystem::path&) { return std::string("/dev/zero"); }},
                      NotAFile{"Pipe",
                               [](const std::filesystem::path& f) {
                                   const std::string path = (f / "pipe").string();
                                   // EXPECT rather than ASSERT, because a failing ASSERT returns
                                   // void and this lambda returns a string.
                                   EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                   return path;
                               }}),
    [](const ::testing::TestParamInfo<NotAFile>& info) { return std::string(info.param.name); });

TEST(InputScriptLoadTest, AFileAboveTheLimitIsRefusedWithoutParsing) {
    support::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "big.txt";
    // One byte over 16 * 1024 * 1024 = 16777216. Newlines alone would parse as blank lines, so
    // size is the only ground for refusal.
    WriteText(path, std::string((16u << 20) + 1, '\n'));
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::LoadFile(path.string(), script, error));
    EXPECT_EQ(error, "input script " + path.string() + " is larger than 16 MiB");
}

TEST(InputScriptLoadTest, AFileAtTheLimitIsRead) {
    support::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "full.txt";
    std::string text = "0.5 key down A\n";
    // Padding with blank lines reaches the limit exactly and adds no entries.
    text.resize(16u << 20, '\n');
    WriteText(path, text);
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::LoadFile(path.string(), script, error)) << error;
    EXPECT_EQ(script.entries.size(), 1u);
}

TEST(InputScriptLoadTest, ALinkToAScriptIsFollowed) {
    support::TemporaryFolder folder;
    WriteText(folder.Path() / "real.txt", "0.5 key down A\n");
    // The relative target is resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink("real.txt", folder.Path() / "link.txt");
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::LoadFile((folder.Path() / "link.txt").string(), script, error)) << error;
    EXPECT_EQ(script.entries.size(), 1u);
}

TEST(InputScriptLoadTest, AByteOrderMarkAtTheStartIsSkipped) {
    support::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "marked.txt";
    // The literal is split because a hex escape takes in all hex digits that follow, and the 0 of
    // 0.5 is one.
    WriteText(path, "\xEF\xBB\xBF" "0.5 key down A\n0.6 key up A\n");
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::LoadFile(path.string(), script, error)) << error;
    ASSERT_EQ(script.entries.size(), 2u);
    EXPECT_DOUBLE_EQ(script.entries[0].time, 0.5);
}

TEST(InputScriptLoadTest, AByteOrderMarkLaterIsStillAnError) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(InputScript::Parse("0.5 key down A\n\xEF\xBB\xBF" "0.6 key up A\n", script, error));
    // The rest of the message quotes the bad token, so only the fixed start is compared.
    EXPECT_EQ(error.substr(0, 16), "line 2: bad time");
}

}  // namespace
