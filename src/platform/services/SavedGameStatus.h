#pragma once

#include <string_view>

namespace engine {

// The outcome of a saved-game request.
enum class SavedGameStatus {
    Success,
    TimeoutError,         // the store stayed busy (another process of the account was writing)
    InternalError,        // the store could not be read or written, or holds a damaged file
    AuthenticationError,  // nobody is signed in
    BadInputError,        // a bad name, a game that is not open, or too many bytes
};

// "Success", "TimeoutError", ... as the game logs them.
std::string_view StatusName(SavedGameStatus status);

}  // namespace engine
