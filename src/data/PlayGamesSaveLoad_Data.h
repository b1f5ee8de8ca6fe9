#pragma once

#include <string>

// Moves the save document to and from the cloud saved game. One instance for the process.
class PlayGamesSaveLoad_Data {
public:
    static PlayGamesSaveLoad_Data& Instance();

    // The document text the next save writes.
    std::string saveString;

    // Both return at once; the answers come later.
    void LoadFromCloud();
    void SaveToCloud();

    // Back to a fresh instance, for test fixtures; the game never calls it.
    static void ResetStaticState();
};
