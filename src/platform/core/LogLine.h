#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The printable form of a log message. Its texts come from outside too (a saved game, an input
// script, a player's name), so control bytes, C1 controls, line separators and ill-formed UTF-8
// are written as visible escapes (\n, \x1b, \u009b, \xff) and reach no terminal raw; printable
// UTF-8 stays as it is. A message longer than MaxBytes is cut, saying how many bytes were left out.
class LogLine {
public:
    static constexpr std::size_t MaxBytes = 4096;

    // Replaces out with the printable form of head followed by tail. Only what is shown is ever
    // looked at, so a tail of many megabytes costs no more than a short one.
    static void Build(std::string& out, std::string_view head, std::string_view tail);
};

}  // namespace engine
