#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/replay/core/ReplayInteraction.h"
#include "sdk/replay/core/TouchSurface.h"

namespace OstrimCore {

// Follows each finger from first contact to release and classifies the finished touch.
class InteractionRecorder {
public:
    static constexpr double SwipeMinPoints = 20.0;
    static constexpr double LongPressMaxPoints = 15.0;
    static constexpr double LongPressMinSeconds = 0.5;

    bool IsRecording() const { return session_.has_value(); }
    // False, keeping the open session, while one is open.
    bool Start(double replayOrigin);
    void Record(const std::shared_ptr<const TouchSurface>& surface, const TouchSample& sample);
    std::vector<ReplayInteraction> Snapshot() const;
    // Touches still in progress are dropped.
    std::vector<ReplayInteraction> Stop();

private:
    struct InFlightTouch {
        std::shared_ptr<const TouchSurface> Surface;  // the one current when it began
        double StartTime = 0;
        double StartX = 0, StartY = 0;
        double LastX = 0, LastY = 0;
    };
    struct Session {
        double Origin = 0;
        std::map<int, InFlightTouch> InFlight;
        std::vector<ReplayInteraction> Completed;
    };

    static std::optional<ReplayInteraction> TryClassify(const InFlightTouch& touch, double endTime,
                                                        double endX, double endY, bool cancelled);

    std::optional<Session> session_;
};

}  // namespace OstrimCore
