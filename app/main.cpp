/*
 * Parses the arguments and passes the options to GameMain::Run, whose status it returns; usage
 * goes to stderr after an error, with status 2, and to stdout for --help.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameMain.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "gravenmoor: %s\n%s", parsed.error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    return GameMain::Run(parsed.options);
}
