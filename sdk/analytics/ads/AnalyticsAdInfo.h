#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// What analytics reads of one ad of the mediation. The ads module copies its own ad record
// into this one, so analytics never depends on the ads module.
struct AnalyticsAdInfo {
    // The auction id.
    std::string Id;
    std::string AdUnit;
    std::string AdNetworkName;
    std::string AdNetworkPlacementId;
    std::string NetworkPlacement;
    std::string MediationAdFormat;
    std::optional<double> Revenue;
    std::string Country;
    std::string WaterfallTestName;
    std::string WaterfallName;
    std::string Creative;
    std::string Precision;
    std::string Ab;
    std::string SegmentName;
    std::string InstanceId;
    std::string InstanceName;

    bool operator==(const AnalyticsAdInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
