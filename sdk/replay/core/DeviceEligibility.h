#pragma once

#include "sdk/replay/core/DeviceSnapshot.h"
#include "sdk/replay/core/EligibilityResult.h"
#include "sdk/replay/core/ReplayConfig.h"

namespace OstrimCore {

// Whether the device may record under a configuration's limits: the full test before a
// replay starts, a shorter one with fixed floors while it records.
struct DeviceEligibility {
    static constexpr int64_t RecordingFloorFreeDiskMb = 100;

    // A null config is an argument-null error.
    static EligibilityResult Evaluate(const DeviceSnapshot& snapshot, const ReplayConfig* config);
    static EligibilityResult EvaluateWhileRecording(const DeviceSnapshot& snapshot,
                                                    const ReplayConfig* config);
    static bool NetworkMatches(NetworkKind actual, ReplayNetwork required);
};

}  // namespace OstrimCore
