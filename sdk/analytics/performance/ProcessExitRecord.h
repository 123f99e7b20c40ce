#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// One earlier process's end, as the platform's exit history reports it.
struct ProcessExitRecord {
    int64_t TimestampMs = 0;  // Unix ms
    int32_t Reason = 0;
    int32_t Status = 0;
    int32_t Importance = 0;
    int64_t PssKb = 0;
    int64_t RssKb = 0;
    std::optional<std::string> StateSummary;  // none when absent or empty
};

}  // namespace Zantry::Moxel::Internal::Analytics
