/*
 * Runs one table of strings through both the account id check and the saved game name check, so
 * the places where the two rules differ stand side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/StoreNames.h"

namespace {

struct NameCase {
    std::string text;
    bool account;
    bool savedGame;
};

TEST(StoreNamesTest, AccountIdsAndSavedGameNames) {
    // The rules part over dots: "first.last" is an account id but no saved game name, and "." and
    // ".." are neither. Length ends at 64 for both. The row with a NUL passes its length, or the
    // string would stop at "a".
    const std::vector<NameCase> cases = {
        {"a1", true, true},
        {"game_save_name", true, true},
        {"Jo-Ann_2", true, true},
        {"first.last", true, false},
        {"...", true, false},
        {".hidden", true, false},
        {std::string(64, 'x'), true, true},
        {std::string(65, 'x'), false, false},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"a/b", false, false},
        {"../a", false, false},
        {"a b", false, false},
        {"a~tmp-1", false, false},
        {"caf\xc3\xa9", false, false},
        {std::string("a\0b", 3), false, false},
        {"Offline Player", false, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::IsValidAccountId(c.text), c.account);
        EXPECT_EQ(engine::IsValidSavedGameName(c.text), c.savedGame);
    }
}

}  // namespace
