#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace engine {

// A replayable list of timed input events, read from a text file (format in the README):
//   # comment
//   <seconds> key down|up <KeyName>
//   <seconds> touch down|move|up <finger> <x> <y>
//   <seconds> mouse move <x> <y>
//   <seconds> mouse down|up <button> <x> <y>
//   <seconds> screen <width> <height>
// Times are real seconds since the run began and never go backwards; positions are pixels
// from the bottom-left corner.
struct InputScript {
    struct Entry {
        double time = 0.0;
        InputEvent event;
    };
    std::vector<Entry> entries;

    // Parses the text (a leading byte-order mark is skipped); on a bad line, returns false
    // with "line N: what is wrong" in error.
    static bool Parse(std::string_view text, InputScript& out, std::string& error);
    // Reads and parses a regular file of at most 16 MiB; the error names the file.
    static bool LoadFile(const std::string& path, InputScript& out, std::string& error);
};

}  // namespace engine
