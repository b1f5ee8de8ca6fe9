#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Debug lines are for developers tracing a behaviour; the default level leaves them out.
enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

// The engine log: one line per message on standard error, filtered by level. Every line is in its
// printable form (see LogLine): escaped and at most 4 KB.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message) { Write(level, message, {}); }
    // A message made of a label and a text that may be large (a whole saved game): the line is
    // built only when its level is shown, and then from the first 4 KB alone, so no caller ever
    // copies the text to log it.
    static void Debug(std::string_view label, std::string_view text) { Write(LogLevel::Debug, label, text); }
    static void Info(std::string_view label, std::string_view text) { Write(LogLevel::Info, label, text); }
    static void Warning(std::string_view label, std::string_view text) { Write(LogLevel::Warning, label, text); }
    static void Write(LogLevel level, std::string_view label, std::string_view text);
    static bool Shows(LogLevel level);

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Parses "info", "warning" or "error" (debug lines are for tests and tools that set the level); false for anything else.
    static bool ParseLevel(std::string_view text, LogLevel& out);
    // Replaces standard error as the destination (tests capture lines, in their printable form);
    // an empty sink restores it.
    static void SetSink(Sink sink);
};

}  // namespace engine
