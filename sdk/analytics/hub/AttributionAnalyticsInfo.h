/*
 * Groups text fields with one optional cost; the defaulted equality compares every field.
 */
#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// The install attribution as the attribution provider reports it.
struct AttributionAnalyticsInfo {
    std::string AdId;
    std::string Network;
    std::string AdGroup;
    std::string Campaign;
    std::string Creative;
    std::string ClickLabel;
    std::string TrackerName;
    std::string TrackerToken;
    std::string CostType;
    // Empty means no amount was set, which equality keeps apart from a cost of 0.
    std::optional<double> CostAmount;
    std::string CostCurrency;
    bool operator==(const AttributionAnalyticsInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
