#pragma once

#include <any>
#include <string>

#include "sdk/ads/nefta/BaseNeftaWrapper.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

// The Nefta reports that carry MAX records; records of any other type are not passed on.
class MaxNeftaWrapper final : public BaseNeftaWrapper {
public:
    using BaseNeftaWrapper::BaseNeftaWrapper;

    void OnExternalMediationRequestLoaded(const std::any& adInfo) override;
    void OnExternalMediationRequestFailed(const std::string& adUnitId,
                                          const std::any& errorInfo) override;
    void OnExternalMediationClick(const std::string& adUnitId, const std::any& adInfo) override;
    void OnExternalMediationImpression(const std::string& adUnitId, const std::any& adInfo);
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
