#pragma once

namespace OstrimCore {

enum class FingerPhase { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };

// One raw reading: engine screen pixels, origin bottom-left; seconds of real time.
struct TouchSample {
    int TouchId = 0;
    FingerPhase Phase = FingerPhase::Began;
    double Time = 0;
    double PixelX = 0;
    double PixelY = 0;
};

enum class ReplayGesture { Tap = 0, Swipe = 1 };

// A finished gesture; points are 0..1 from the top-left corner of the screen.
struct ReplayInteraction {
    ReplayGesture Type = ReplayGesture::Tap;
    double Time = 0;      // from the capture's origin to the first contact
    double Duration = 0;  // of contact
    double X = 0, Y = 0;
    double X2 = 0, Y2 = 0;
    bool operator==(const ReplayInteraction&) const = default;
};

}  // namespace OstrimCore
