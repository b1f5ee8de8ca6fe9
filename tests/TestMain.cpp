#include <gtest/gtest.h>

#include <cstdlib>

// Every test program draws without a display and plays into no sound device,
// unless the caller chose otherwise.
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Mesa's software rasteriser draws on the calling thread: its worker threads, still
    // running at exit, make the leak checker of the sanitizer build crash.
    setenv("LP_NUM_THREADS", "0", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
