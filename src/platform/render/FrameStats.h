#pragma once

namespace engine {

// Frames per second and the worst frame, measured over each whole second of real time.
class FrameStats {
public:
    void AddFrame(double seconds);
    // The last finished second; zero until one has passed.
    double framesPerSecond() const { return fps_; }
    double worstFrameSeconds() const { return worst_; }
    // Draw calls of the last drawn frame.
    int drawCalls() const { return drawCalls_; }
    void drawCalls(int value) { drawCalls_ = value; }

private:
    double elapsed_ = 0.0;
    int frames_ = 0;
    double currentWorst_ = 0.0;
    double fps_ = 0.0;
    double worst_ = 0.0;
    int drawCalls_ = 0;
};

}  // namespace engine
