/*
 * Checks how the default folder for cloud data is chosen, first from a table of given values and
 * then from the environment the test runs in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/services/CloudDirectory.h"

namespace {

// An empty optional means the variable is unset, which differs from set but empty; in expected it
// means no folder.
struct FolderCase {
    std::optional<std::string_view> xdgDataHome;
    std::optional<std::string_view> home;
    std::optional<std::string> expected;
};

TEST(CloudDirectoryTest, DefaultFolderFromXdgDataHomeThenHome) {
    // A relative XDG value is passed over: relative/data with /home/jo gives the folder under
    // /home/jo/.local/share.
    const std::vector<FolderCase> cases = {
        {"/data", "/home/jo", "/data/gravenmoor/cloud"},
        {std::nullopt, "/home/jo", "/home/jo/.local/share/gravenmoor/cloud"},
        {"", "/home/jo", "/home/jo/.local/share/gravenmoor/cloud"},
        {"relative/data", "/home/jo", "/home/jo/.local/share/gravenmoor/cloud"},
        {"/data", std::nullopt, "/data/gravenmoor/cloud"},
        {std::nullopt, std::nullopt, std::nullopt},
        {std::nullopt, "", std::nullopt},
        {std::nullopt, "jo", std::nullopt},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome.value_or("(unset)")) + " " + std::string(c.home.value_or("(unset)")));
        auto folder = engine::DefaultCloudDirectory(c.xdgDataHome, c.home);
        // Stops when just one side has a value, so *c.expected below is never read empty.
        ASSERT_EQ(folder.has_value(), c.expected.has_value());
        if (folder) {
            EXPECT_EQ(folder->string(), *c.expected);
        }
    }
}

TEST(CloudDirectoryTest, TheEnvironmentAlwaysGivesAnAbsoluteFolder) {
    auto folder = engine::DefaultCloudDirectory();
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(folder->is_absolute());
    EXPECT_EQ(folder->filename(), "cloud");
}

}  // namespace
