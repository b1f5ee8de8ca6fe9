#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

// The log of the store's work. The store works on a thread of its own while the log
// belongs to the main thread, so a StoreLog object keeps the lines its thread writes
// while it lives; they are written to the log on the main thread with their answer.
class StoreLog {
public:
    using Lines = std::vector<std::pair<LogLevel, std::string>>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Into the keeping object of this thread, or straight to the log when there is none.
    static void Write(LogLevel level, std::string_view message);
    // Writes lines kept earlier, as Write would now.
    static void Replay(const Lines& lines);

    StoreLog();
    ~StoreLog();
    StoreLog(const StoreLog&) = delete;
    StoreLog& operator=(const StoreLog&) = delete;
    Lines Take() { return std::move(lines_); }

private:
    Lines lines_;
    StoreLog* outer_;
};

}  // namespace engine
