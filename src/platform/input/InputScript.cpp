/*
 * Turns the text of an input script into a time-ordered list of events. LoadFile reads the file
 * whole and hands the text to Parse, which takes it line by line: it cuts the comment, splits the
 * words, checks the time and lets ReadEvent build the event from the rest. Errors travel up as
 * text and gain context on the way: ReadEvent says what is wrong, Parse adds the line number and
 * LoadFile the path. The result is built in a local script and moved out at the end, so a failed
 * call leaves the caller's script as it was.
 */
#include "platform/input/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/FileDescriptor.h"

namespace engine {

namespace {

// Checked while the value is still a double, so that narrowing it to float stays in range.
constexpr double kLargestCoordinate = 1e6;
constexpr int kLargestFinger = 1000;
// 16 × 1,048,576 = 16,777,216 bytes. The error text in ReadScriptFile spells the limit out as 16
// MiB, so the two change together.
constexpr std::size_t kLargestFile = 16u << 20;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The words are views into the line, and so into the text given to Parse, which has to outlive
// them. A carriage return counts as a blank, so lines ending in CR LF split the same way: "0.5 key
// down A\r" gives four words.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // After trailing blanks start is already at the line's end; the test keeps an empty word
        // out of the list.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// from_chars stops at the first character it cannot use, so comparing ptr with end is what refuses
// "1.5x". It also accepts "inf" and "nan", which isfinite turns away.
bool ReadNumber(std::string_view word, double& out) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// The range includes both lo and hi. A number outside it has already been written to out when
// false is returned, so out counts only on true. "1.0" is refused because reading stops at the
// dot.
bool ReadWhole(std::string_view word, int lo, int hi, int& out) {
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc() && result.ptr == end && out >= lo && out <= hi;
}

bool ReadPoint(std::string_view x, std::string_view y, Vector2& out) {
    double px = 0.0, py = 0.0;
    if (!ReadNumber(x, px) || !ReadNumber(y, py)) return false;
    if (std::fabs(px) > kLargestCoordinate || std::fabs(py) > kLargestCoordinate) return false;
    out = {static_cast<float>(px), static_cast<float>(py)};
    return true;
}

// Reads the words after the time into an event; an empty string means success.
std::string ReadEvent(const std::vector<std::string_view>& w, InputEvent& e) {
    using Type = InputEvent::Type;
    // Relies on Parse having checked that there are at least two words.
    const std::string_view device = w[1];
    const std::string_view action = w.size() > 2 ? w[2] : std::string_view();
    // The count includes the time, so "1.0 key down A" has 4 words. Each form is checked this way
    // before w[3] and later words are touched; without that a short line would read past the
    // vector.
    auto needs = [&](std::size_t count, const char* form) -> std::string {
        return w.size() == count ? std::string() : std::string("expected '") + form + "'";
    };
    if (device == "key") {
        if (auto bad = needs(4, "<time> key down|up <KeyName>"); !bad.empty()) return bad;
        if (action != "down" && action != "up") return "key action must be down or up, not '" + std::string(action) + "'";
        KeyCode key = KeyCode::None;
        if (!ParseKeyCode(w[3], key)) return "unknown key '" + std::string(w[3]) + "'";
        e = InputEvent::Key(action == "down" ? Type::KeyDown : Type::KeyUp, key);
        return {};
    }
    if (device == "touch") {
        if (auto bad = needs(6, "<time> touch down|move|up <finger> <x> <y>"); !bad.empty()) return bad;
        Type type;
        if (action == "down") type = Type::TouchDown;
        else if (action == "move") type = Type::TouchMove;
        else if (action == "up") type = Type::TouchUp;
        else return "touch action must be down, move or up, not '" + std::string(action) + "'";
        int finger = 0;
        if (!ReadWhole(w[3], 0, kLargestFinger, finger)) return "bad finger id '" + std::string(w[3]) + "'";
        Vector2 p;
        if (!ReadPoint(w[4], w[5], p)) return "bad position";
        e = InputEvent::Touch(type, finger, p);
        return {};
    }
    if (device == "mouse") {
        // A move has five words and a press six, so the action has to be known before the count
        // can be checked. A missing action is an empty view and ends in the action error below.
        if (action == "move") {
            if (auto bad = needs(5, "<time> mouse move <x> <y>"); !bad.empty()) return bad;
            Vector2 p;
            if (!ReadPoint(w[3], w[4], p)) return "bad position";
            e = InputEvent::Mouse(Type::MouseMove, 0, p);
            return {};
        }
        if (action != "down" && action != "up") return "mouse action must be move, down or up, not '" + std::string(action) + "'";
        if (auto bad = needs(6, "<time> mouse down|up <button> <x> <y>"); !bad.empty()) return bad;
        int button = 0;
        if (!ReadWhole(w[3], 0, 2, button)) return "mouse button must be 0, 1 or 2";
        Vector2 p;
        if (!ReadPoint(w[4], w[5], p)) return "bad position";
        e = InputEvent::Mouse(action == "down" ? Type::MouseDown : Type::MouseUp, button, p);
        return {};
    }
    if (device == "screen") {
        if (auto bad = needs(4, "<time> screen <width> <height>"); !bad.empty()) return bad;
        int width = 0, height = 0;
        // Whole numbers up to 100000 fit a float exactly, so the cast back to int in
        // InputState::Apply gives the same size.
        if (!ReadWhole(w[2], 1, 100000, width) || !ReadWhole(w[3], 1, 100000, height)) return "bad screen size";
        e = {Type::ScreenSize, KeyCode::None, 0, {static_cast<float>(width), static_cast<float>(height)}, {}};
        return {};
    }
    return "unknown device '" + std::string(device) + "' (key, touch, mouse or screen)";
}

// Reads a regular file of at most kLargestFile bytes. The open does not block, so a pipe or
// a device is refused at once instead of stalling the start or filling the memory.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY keeps a terminal
    // named by the path from becoming the controlling one.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.open()) {
        error = "cannot read input script " + path;
        return false;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the file checked is the file read even if the
    // path is replaced in between.
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "input script " + path + " is not a regular file";
        return false;
    }
    const std::string tooLarge = "input script " + path + " is larger than 16 MiB";
    // Comes before the reserve below, which therefore asks for no more than the limit.
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestFile) {
        error = tooLarge;
        return false;
    }
    text.clear();
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            // A signal came before any byte was read; nothing is lost, so the read is repeated.
            if (errno == EINTR) continue;
            error = "cannot read input script " + path + ": " + std::strerror(errno);
            return false;
        }
        // The file may grow while it is read; the limit holds for what is read.
        if (text.size() + static_cast<std::size_t>(got) > kLargestFile) {
            error = tooLarge;
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
    InputScript script;
    int lineNumber = 0;
    double lastTime = 0.0;
    // Editors on some systems start a text file with a byte-order mark.
    std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    // The <= gives the text after the last newline its own turn, even when it is empty. For "a\n"
    // pos goes 0, 2, 3: one line "a", one empty line, then the end. Empty text therefore succeeds
    // with no entries.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // A # starts a comment anywhere in the line, even right behind a word.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = SplitWords(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            return false;
        };
        double time = 0.0;
        if (!ReadNumber(words[0], time) || time < 0.0) return fail("bad time '" + std::string(words[0]) + "'");
        // Equal times pass and keep their order in the file. ScriptedInputBackend depends on the
        // sorting: Poll stops at the first entry not yet due, and Add searches with upper_bound.
        if (time < lastTime) return fail("time " + std::string(words[0]) + " is before the line above");
        if (words.size() < 2) return fail("nothing after the time");
        Entry entry;
        entry.time = time;
        if (std::string bad = ReadEvent(words, entry.event); !bad.empty()) return fail(bad);
        script.entries.push_back(entry);
        lastTime = time;
    }
    out = std::move(script);
    return true;
}

bool InputScript::LoadFile(const std::string& path, InputScript& out, std::string& error) {
    std::string text;
    if (!ReadScriptFile(path, text, error)) return false;
    if (!Parse(text, out, error)) {
        error = "input script " + path + ", " + error;
        return false;
    }
    return true;
}

}  // namespace engine
