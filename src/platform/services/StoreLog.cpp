/*
 * Routes each line to the newest living StoreLog of the calling thread; objects nest through the
 * pointer they saved.
 */
#include "platform/services/StoreLog.h"

namespace engine {

namespace {

thread_local StoreLog* t_keeping = nullptr;

}  // namespace

StoreLog::StoreLog() : outer_(t_keeping) { t_keeping = this; }

// Nested objects must end in reverse order of creation.
StoreLog::~StoreLog() { t_keeping = outer_; }

void StoreLog::Write(LogLevel level, std::string_view message) {
    if (t_keeping == nullptr) {
        Log::Write(level, message);
        return;
    }
    t_keeping->lines_.emplace_back(level, std::string(message));
}

void StoreLog::Replay(const Lines& lines) {
    for (const auto& [level, text] : lines) Write(level, text);
}

}  // namespace engine
