/*
 * Plain value record of one ad, copied and compared as a whole.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// One ad as a mediation describes it. An empty text stands for "none".
struct ZantryAdInfo {
    std::string Id;
    std::string AdUnit;
    std::string AdNetworkName;
    std::string AdNetworkPlacementId;
    std::string NetworkPlacement;
    std::string MediationAdFormat;
    // No value means the revenue is unknown, which is different from a known revenue of 0.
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
    std::optional<double> LifetimeRevenue;
    std::optional<int32_t> ConversionValue;
    std::string EncryptedCPM;
    std::string JsonRepresentation;

    // Compares every field, so a record whose revenue is NaN is unequal even to its own copy.
    bool operator==(const ZantryAdInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Ads
