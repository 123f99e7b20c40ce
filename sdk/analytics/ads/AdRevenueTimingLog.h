#pragma once

#include <string>

namespace Zantry::Moxel::Internal::Analytics {

class ImpressionAnalyticsInfo;

// Stage marks of the ad-revenue path ("fs_shown sent", "AdsCommonEvents.Impression ->
// dispatch", ...). They cost nothing: the marks stay in the code as points to hook a
// timing log onto.
class AdRevenueTimingLog {
public:
    static void Log(const std::string& stage) { (void)stage; }
    static void Log(const std::string& stage, const ImpressionAnalyticsInfo& impression) {
        (void)stage;
        (void)impression;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics
