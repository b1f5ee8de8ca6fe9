/*
 * Filters each message by level, builds its printable form in a buffer, then hands it to the sink
 * if one is set, or else to standard error. A message below the level costs only the check, as no
 * text is built for it. Level and sink are shared by the whole process and read on each write, so
 * a change applies from the next message.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>

#include "platform/core/LogLine.h"

namespace engine {

namespace {

LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

bool Log::Shows(LogLevel level) { return static_cast<int>(level) >= static_cast<int>(g_level); }

void Log::Write(LogLevel level, std::string_view label, std::string_view text) {
    if (!Shows(level)) return;
    // One buffer per thread, so a warm log allocates nothing.
    thread_local std::string line;
    LogLine::Build(line, label, text);
    if (g_sink) {
        // The view points into the reused buffer, so a sink that keeps the text must copy it.
        g_sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    if (text == "info") out = LogLevel::Info;
    else if (text == "warning") out = LogLevel::Warning;
    else if (text == "error") out = LogLevel::Error;
    else return false;
    return true;
}

void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

}  // namespace engine
