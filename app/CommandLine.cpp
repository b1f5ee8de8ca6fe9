#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/services/StoreNames.h"

namespace {

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0.0) return false;
    out = v;
    return true;
}

bool ParseWhole(const std::string& text, long long min, long long max, long long& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: gravenmoor [options]\n"
           "  --headless            no window and no sound; fixed frame time, as fast as it can\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --frames N            stop after N frames\n"
           "  --scene NAME          start from that scene (for development)\n"
           "  --account ID          the local account that signs in (default: your user name)\n"
           "  --name NAME           the account's display name\n"
           "  --offline             sign-in fails; play with the offline player id\n"
           "  --cloud-dir DIR       the local cloud store (default: $XDG_DATA_HOME/gravenmoor/cloud)\n"
           "  --seed N              seed of both random generators\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --input FILE          replay a script of timed input events\n"
           "  --log-level LEVEL     info, warning or error\n"
           "  --help                this text\n";
}

ParsedCommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    ParsedCommandLine result;
    Options& o = result.options;
    using Setter = std::function<bool(const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--seconds", [&](const std::string& v) { double s; if (!ParseSeconds(v, s)) return false; o.seconds = s; return true; }},
        {"--frames", [&](const std::string& v) { long long n; if (!ParseWhole(v, 0, 1LL << 40, n)) return false; o.frames = n; return true; }},
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--account", [&](const std::string& v) { o.account = v; return engine::IsValidAccountId(v); }},
        {"--name", [&](const std::string& v) { o.name = v; return !v.empty(); }},
        {"--cloud-dir", [&](const std::string& v) { o.cloudDir = v; return !v.empty(); }},
        {"--seed", [&](const std::string& v) { long long n; if (!ParseWhole(v, 0, 0xffffffffLL, n)) return false; o.seed = static_cast<std::uint32_t>(n); return true; }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--input", [&](const std::string& v) { o.input = v; return !v.empty(); }},
        {"--log-level", [&](const std::string& v) { return engine::Log::ParseLevel(v, o.logLevel); }},
    };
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
        const std::string& value = args[++i];
        if (!it->second(value)) {
            result.error = "bad value for " + arg + ": '" + value + "'";
            return result;
        }
    }
    return result;
}
