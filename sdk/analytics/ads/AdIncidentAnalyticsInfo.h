#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// An ad flagged or blocked by the ad-quality SDK. A value: every listener gets its own copy.
struct AdIncidentAnalyticsInfo {
    std::string sdkName;
    std::string creativeId;
    std::string adUnitId;
    std::string adNetwork;
    std::string adFormat;
    std::string userDefinedApplication;
    // Reason names joined with ",".
    std::string blockReasons;
    std::string reportReasons;
    std::string impressionId;

    bool operator==(const AdIncidentAnalyticsInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
