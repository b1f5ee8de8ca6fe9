#pragma once

#include "CommandLine.h"

// Starts the game from the command line's options; returns the process exit status.
class GameMain {
public:
    static int Run(const Options& options);
    // The headless loop: fixed frame time, until quit or the asked-for frames or seconds.
    static void RunHeadless(const Options& options);
    // The window's loop: real frame times, until the window closes, the quit key, a quit
    // from the game, or the asked-for frames or seconds.
    static void RunWindowed(const Options& options, bool vsync);
};
