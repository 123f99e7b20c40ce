#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "sdk/analytics/performance/IElapsedTime.h"

namespace Zantry::Moxel::Internal::Analytics {

// The start moment where the platform cannot tell it: the engine's start, that is now less
// the engine's real time since start-up, taken once and kept. No pause before the engine.
class ElapsedTimeFallback final : public IElapsedTime {
public:
    // `nowUnixMs`: the wall clock; `realtimeSinceStartup`: the engine's seconds since start.
    ElapsedTimeFallback(std::function<int64_t()> nowUnixMs,
                        std::function<double()> realtimeSinceStartup);

    int64_t GetStartTimestamp() override;
    int64_t GetTotalNativePauseTime() override { return 0; }

private:
    std::function<int64_t()> nowUnixMs_;
    std::function<double()> realtimeSinceStartup_;
    std::optional<int64_t> start_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
