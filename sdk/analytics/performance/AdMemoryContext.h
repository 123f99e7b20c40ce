#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/performance/AdMemoryFormat.h"
#include "sdk/analytics/performance/MemorySnapshot.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

// The memory figures the fullscreen ad trackers attach to their trigger, shown and ended
// events, and the process state summary kept while the ad is on screen. Everything answers
// none, and writes nothing, while low-memory tracking is off.
class AdMemoryContext {
public:
    using Context = std::optional<EventContextProperties>;

    static constexpr const char* KeyAvailable = "mem_avail_mb";
    static constexpr const char* KeyResident = "mem_rss_mb";
    static constexpr const char* KeyPeak = "mem_peak_mb";
    static constexpr const char* KeyLowMemory = "mem_low";
    static constexpr const char* KeyPeakDelta = "mem_peak_delta_mb";

    static Context ForTrigger();
    static Context ForShown(AdMemoryFormat format, const std::string& adNetwork);
    static Context ForEnded(AdMemoryFormat format);

    struct Internal {
        static void Reset();
    };

private:
    static EventContextProperties Create(const MemorySnapshot& snapshot);
};

}  // namespace Zantry::Moxel::Internal::Analytics
