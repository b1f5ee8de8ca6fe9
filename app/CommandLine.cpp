/*
 * Turns the argument list into Options or a one-line error, and holds the usage text. Parse walks
 * the arguments once from left to right: a plain switch sets its flag, and an option with a value
 * goes through a table of setters that check the text and store it. The first bad argument ends
 * the walk, so options returned beside an error may be half filled; look at the error first.
 * Nothing here prints or exits, which is left to the caller.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/services/StoreNames.h"

namespace {

// Long enough for any soak run; a bigger value is a typing slip that would never end.
constexpr double kLongestRunSeconds = 1e6;
constexpr long long kMostFrames = 100000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Every number flag takes plain decimal digits: no sign, spaces, hex or exponent, so
// "0x10" or " 5" is refused alike instead of meaning something unexpected.
bool IsPlainDecimal(const std::string& text, bool allowFraction) {
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A digit must come before the point, so ".5" and the empty text fail here.
    if (i == 0) return false;
    if (i < text.size() && allowFraction && text[i] == '.') {
        const std::size_t point = i++;
        while (i < text.size() && IsDigit(text[i])) ++i;
        // A digit must follow the point too: for "5." point is 1 and i is 2, so it is refused.
        if (i == point + 1) return false;
    }
    // Leftover text fails: the second point of "1.2.3", or the point of "1.5" when no fraction is
    // allowed.
    return i == text.size();
}

// The whole text as one number of type T.
template <typename T>
bool ReadAll(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto read = std::from_chars(text.data(), end, out);
    // Both tests are needed: ec reports a number too large for T, and ptr short of the end means
    // only the front of the text was a number.
    return read.ec == std::errc() && read.ptr == end;
}

// Writes out only on success. The shape is checked first because from_chars by itself would also
// take "inf", "nan", "-1" and "1e5" for a double.
bool ParseSeconds(const std::string& text, double& out) {
    double v = 0.0;
    if (!IsPlainDecimal(text, true) || !ReadAll(text, v) || v > kLongestRunSeconds) return false;
    out = v;
    return true;
}

// Needs no lower bound, since a minus sign never passes the digit check. A number too long for
// long long fails in ReadAll, before the comparison with max.
bool ParseWhole(const std::string& text, long long max, long long& out) {
    long long v = 0;
    if (!IsPlainDecimal(text, false) || !ReadAll(text, v) || v > max) return false;
    out = v;
    return true;
}

// A value that looks like an option is a missing value ("--account --offline").
bool LooksLikeOption(const std::string& value) { return value.size() >= 2 && value[0] == '-' && value[1] == '-'; }

}  // namespace

const char* CommandLine::Usage() {
    return "usage: gravenmoor [options]\n"
           "  --headless            no window and no sound; fixed frame time, as fast as it can\n"
           "  --seconds S           stop after S seconds of game time (at most 1000000)\n"
           "  --frames N            stop after N frames (at most 100000000)\n"
           "  --scene NAME          start from that scene (for development)\n"
           "  --account ID          the local account that signs in (default: your user name)\n"
           "  --name NAME           the account's display name\n"
           "  --offline             sign-in fails; play with the offline player id\n"
           "  --cloud-dir DIR       the local cloud store (default: $XDG_DATA_HOME/gravenmoor/cloud)\n"
           "  --seed N              seed of both random generators (0 to 4294967295)\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --input FILE          replay a script of timed input events\n"
           "  --log-level LEVEL     info, warning or error\n"
           "  --help                this text\n"
           "Numbers are plain decimal digits (S may have a decimal point).\n";
}

ParsedCommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters hold references into result, so the table must not outlive this call. The number
    // setters parse into a local first, which leaves the option unset when the value is refused;
    // the text setters store first and then judge, so a refused text stays in the options beside
    // the error.
    const std::map<std::string, Setter> valued = {
        {"--seconds", [&](const std::string& v) { double s; if (!ParseSeconds(v, s)) return false; o.seconds = s; return true; }},
        {"--frames", [&](const std::string& v) { long long n; if (!ParseWhole(v, kMostFrames, n)) return false; o.frames = n; return true; }},
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--account", [&](const std::string& v) { o.account = v; return engine::IsValidAccountId(v); }},
        {"--name", [&](const std::string& v) { o.name = v; return !v.empty(); }},
        {"--cloud-dir", [&](const std::string& v) { o.cloudDir = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { long long n; if (!ParseWhole(v, 0xffffffffLL, n)) return false; o.seed = static_cast<std::uint32_t>(n); return true; }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--input", [&](const std::string& v) { o.input = v; return !v.empty(); }},
        {"--log-level", [&](const std::string& v) { return engine::Log::ParseLevel(v, o.logLevel); }},
    };
    // A repeated option overwrites the earlier one: "--frames 5 --frames 9" leaves 9. --help does
    // not end the walk, so a bad argument after it still gives an error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") { o.headless = true; continue; }
        if (arg == "--offline") { o.offline = true; continue; }
        if (arg == "--help" || arg == "-h") { o.help = true; continue; }
        auto it = valued.find(arg);
        if (it == valued.end()) {
            result.error = "unknown option: " + arg;
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = "missing value for " + arg;
            return result;
        }
        // Steps onto the value so that the loop's own step passes it: with "--frames 60", i goes
        // from 0 to 1 here and then to 2.
        const std::string& value = args[++i];
        if (LooksLikeOption(value)) {
            result.error = "missing value for " + arg + " (got the option " + value + ")";
            return result;
        }
        if (!it->second(value)) {
            result.error = "bad value for " + arg + ": '" + value + "'";
            return result;
        }
    }
    // A run that stops before its first frame has drawn nothing to take a picture of.
    const bool noFrames = o.frames && *o.frames == 0;
    const bool noTime = o.seconds && *o.seconds == 0.0;
    // Tested after the walk because the options may come in any order.
    if (!o.screenshot.empty() && (noFrames || noTime))
        result.error = std::string("--screenshot needs a drawn frame, and ") + (noFrames ? "--frames 0" : "--seconds 0") +
                       " draws none";
    return result;
}
