#pragma once

#include <vector>

#include "sdk/replay/core/ReplayInteraction.h"

namespace OstrimCore {

// Raw touches, read once a frame. Disposing of a source is destroying it.
class ITouchSource {
public:
    virtual ~ITouchSource() = default;
    // Appends the current readings.
    virtual void Read(std::vector<TouchSample>& into) = 0;
};

}  // namespace OstrimCore
