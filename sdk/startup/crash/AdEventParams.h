#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zantry::Moxel::CrashReport {

// The crash-report context of one ad step, sent as a breadcrumb.
struct AdEventParams {
    std::string Network;
    std::string AdType;
    std::string Creative;
    std::string ImpressionId;

    AdEventParams() = default;
    AdEventParams(std::string network, std::string adType, std::string creative,
                  std::string impressionId)
        : Network(std::move(network)),
          AdType(std::move(adType)),
          Creative(std::move(creative)),
          ImpressionId(std::move(impressionId)) {}

    // From an ad analytics record: its ad network name, ad tag, creative and impression id.
    template <class AdAnalyticsInfo>
    static AdEventParams FromAnalyticsInfo(const AdAnalyticsInfo& info) {
        return {Text(info.AdNetworkName), Text(info.AdTag), Text(info.Creative),
                Text(info.ImpressionId)};
    }

    // "Network=..., AdType=..., Creative=..., ImpressionId=..."
    std::string ToString() const;
    // The four values under "Network", "AdType", "Creative", "ImpressionId", in that order.
    std::vector<std::pair<std::string, std::string>> ToDictionary() const;

    bool operator==(const AdEventParams&) const = default;

private:
    static std::string Text(const std::string& s) { return s; }
    static std::string Text(const std::optional<std::string>& s) { return s.value_or(""); }
};

}  // namespace Zantry::Moxel::CrashReport
