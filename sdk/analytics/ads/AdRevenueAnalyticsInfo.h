#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Zantry::Moxel::Internal::Analytics {

// The ad revenue of one paid impression, as the attribution provider reports it.
struct AdRevenueAnalyticsInfo {
    AdRevenueAnalyticsInfo() = default;
    explicit AdRevenueAnalyticsInfo(std::string source) : Source(std::move(source)) {}

    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::string Network;
    std::string Placement;
    std::string Unit;

    bool operator==(const AdRevenueAnalyticsInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
