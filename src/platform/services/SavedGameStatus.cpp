/*
 * Maps each status to a string literal, so the returned view stays valid for the whole run.
 */
#include "platform/services/SavedGameStatus.h"

namespace engine {

std::string_view StatusName(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::TimeoutError: return "TimeoutError";
        case SavedGameStatus::InternalError: return "InternalError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError: return "BadInputError";
    }
    // Reached only by a value outside the enum.
    return "UnknownStatus";
}

}  // namespace engine
