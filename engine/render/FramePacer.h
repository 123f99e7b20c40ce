#pragma once

namespace Engine {

class IClock;

// Paces the frame loop: with vSync on a window the swap waits for the display, otherwise
// the pacer sleeps until the next slot of Application::targetFrameRate (60 when unset).
class FramePacer {
public:
    // Sleeps as needed before the next frame; returns the seconds slept.
    double Wait();
    // The frame time to aim for, or 0 when the display's refresh paces the loop.
    static double TargetFrameTime();

private:
    double next_ = -1;
};

}  // namespace Engine
