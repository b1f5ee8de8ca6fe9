#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

// What the player (or a test) asked for on the command line.
struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::string scene;
    std::string account;
    std::string name;
    bool offline = false;
    std::string cloudDir;
    std::optional<std::uint32_t> seed;
    std::string screenshot;
    std::string input;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool help = false;
};

struct ParsedCommandLine {
    Options options;
    // One line naming what was wrong; empty when the line was good.
    std::string error;
};

class CommandLine {
public:
    static ParsedCommandLine Parse(const std::vector<std::string>& args);
    static const char* Usage();
};
