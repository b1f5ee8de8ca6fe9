/*
 * Sums frame times until at least a second has built up, then publishes rate and worst frame: 50
 * frames in 1.0 s give 50.
 */
#include "platform/render/FrameStats.h"

namespace engine {

void FrameStats::AddFrame(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    elapsed_ += seconds;
    ++frames_;
    if (seconds > currentWorst_) currentWorst_ = seconds;
    if (elapsed_ < 1.0) return;
    fps_ = frames_ / elapsed_;
    worst_ = currentWorst_;
    elapsed_ = 0.0;
    frames_ = 0;
    currentWorst_ = 0.0;
}

}  // namespace engine
