// Any command line (the input split into arguments at each zero byte) is either refused with one
// line naming what is wrong, or read into options the game can use as they are.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "platform/services/StoreNames.h"

namespace {

std::vector<std::string> Arguments(std::string_view text) {
    std::vector<std::string> args;
    if (text.empty()) return args;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string_view::npos) end = text.size();
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

bool Usable(const Options& o) {
    if (o.seconds && (!std::isfinite(*o.seconds) || *o.seconds < 0.0)) return false;
    if (o.frames && *o.frames < 0) return false;
    if (!o.account.empty() && !engine::IsValidAccountId(o.account)) return false;
    return true;
}

bool NamesWhatIsWrong(const std::string& error) {
    for (const char* start :
         {"unknown option: ", "missing value for ", "bad value for ", "--screenshot needs a drawn frame"}) {
        if (error.rfind(start, 0) == 0) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const ParsedCommandLine parsed = CommandLine::Parse(args);
    if (parsed.error.empty() ? !Usable(parsed.options) : !NamesWhatIsWrong(parsed.error)) std::abort();
    return 0;
}
