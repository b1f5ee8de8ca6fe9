#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine log: one line per message on standard error, filtered by level.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "info", "warning" or "error"; false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    // Replaces standard error as the destination (tests capture lines); an empty sink restores it.
    static void SetSink(Sink sink);
};

}  // namespace engine
