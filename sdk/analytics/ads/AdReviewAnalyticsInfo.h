#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// An ad-review creative id of the mediation; the format sets ImpressionId.
struct AdReviewAnalyticsInfo {
    std::string AdUnitId;
    std::string Network;
    std::string AdReviewCreativeId;
    std::string CreativeId;
    std::string ImpressionId;

    bool operator==(const AdReviewAnalyticsInfo&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
