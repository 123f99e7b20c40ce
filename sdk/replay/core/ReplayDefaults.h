#pragma once

#include <vector>

#include "sdk/replay/core/ReplayConfig.h"

namespace OstrimCore {

// The limits every parsed configuration carries: the document supplies only its triggers.
struct ReplayDefaults {
    static ReplayCapture Capture();
    static ReplayStorage Storage();
    static ReplayUpload Upload();
    static ReplayEligibility Eligibility();
    // Sampling rate 1 and the four default records.
    static ReplayConfig Config(std::vector<ReplayTrigger> triggers);
};

}  // namespace OstrimCore
