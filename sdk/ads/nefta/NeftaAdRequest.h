#pragma once

#include <memory>

#include "sdk/ads/nefta/BaseNeftaAdRequest.h"
#include "vendor/nefta/NeftaAdapterEvents.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

class BaseNeftaWrapper;

// The track's loads through the insights dispatcher and the Nefta wrapper.
class NeftaAdRequest final : public Ads::Nefta::BaseNeftaAdRequest {
public:
    static constexpr const char* Tag = "NeftaAdRequest";

    NeftaAdRequest(std::shared_ptr<IBidfloorAd> bidfloorAd,
                   std::shared_ptr<BaseNeftaWrapper> neftaWrapper);

    // The insight of the last optimized load; none after a successful load.
    const std::shared_ptr<const ::Vendor::Nefta::AdInsight>& Insight() const { return _insight; }

protected:
    void LoadWithInsights() override;
    void LoadWithoutInsights() override;
    void ResetInsight() override { _insight.reset(); }

private:
    void LoadWithInsight(std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight);

    std::shared_ptr<const ::Vendor::Nefta::AdInsight> _insight;
    std::shared_ptr<BaseNeftaWrapper> _neftaWrapper;
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
