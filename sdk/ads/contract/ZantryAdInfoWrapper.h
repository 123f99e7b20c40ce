/*
 * Presents an ad record through the analytics interface by owning its own record, so later changes
 * to the caller's one do not show here.
 */
#pragma once

#include "sdk/ads/contract/ZantryAdInfo.h"
#include "sdk/analytics/ads/IZantryAdInfoWrapper.h"

namespace Zantry::Moxel::Internal::Ads {

// A loaded ad's record as analytics reads it.
class ZantryAdInfoWrapper final : public Analytics::IZantryAdInfoWrapper {
public:
    explicit ZantryAdInfoWrapper(ZantryAdInfo adInfo) : adInfo_(std::move(adInfo)) {}

    // Values pass through unchanged: an empty text stays empty and an unknown revenue stays
    // without a value.
    std::string Id() const override { return adInfo_.Id; }
    std::string Precision() const override { return adInfo_.Precision; }
    std::optional<double> Revenue() const override { return adInfo_.Revenue; }
    std::string AdNetworkName() const override { return adInfo_.AdNetworkName; }
    std::string Country() const override { return adInfo_.Country; }
    std::string Creative() const override { return adInfo_.Creative; }
    std::string WaterfallName() const override { return adInfo_.WaterfallName; }
    std::string WaterfallTestName() const override { return adInfo_.WaterfallTestName; }
    std::string AdUnit() const override { return adInfo_.AdUnit; }

    // Gives access to the fields the interface leaves out, such as InstanceId; the reference is
    // valid only while this wrapper lives.
    const ZantryAdInfo& AdInfo() const { return adInfo_; }

private:
    ZantryAdInfo adInfo_;
};

}  // namespace Zantry::Moxel::Internal::Ads
