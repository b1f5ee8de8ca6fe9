#pragma once

// The cell of a colour-grid picture picked for the mesh colouring tool, waiting to be applied.
// 100 in either coordinate means no cell waits; the tool sets both to 100 once it has used them.
class ColorCOordinates_Static_Data {
public:
    static constexpr int kNoCell = 100;

    static inline int xUvi = 0;
    static inline int yUvi = 0;
    static inline bool executedOnce = false;

    // Back to the values of a fresh process, for test fixtures; the game never calls it.
    static void ResetStaticState() {
        xUvi = 0;
        yUvi = 0;
        executedOnce = false;
    }
};
