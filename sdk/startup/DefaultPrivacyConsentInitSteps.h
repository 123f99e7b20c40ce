#pragma once

#include <functional>
#include <memory>

#include "sdk/ads/AdsWrapper.h"
#include "sdk/startup/IPrivacyConsentInitSteps.h"

namespace Zantry::Moxel {

// The steps of this SDK: the analytics hub with the consent, then the ads bridge, then the
// rewards-partner module when one is registered.
class DefaultPrivacyConsentInitSteps final : public IPrivacyConsentInitSteps {
public:
    DefaultPrivacyConsentInitSteps(std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper,
                                   std::function<void()> enableEngineAnalytics);

    // Starts the engine's own analytics on explicit analytics consent, whatever the number
    // of providers that failed.
    bool InitAnalytics(const Privacy::GdprConsent& consent) override;
    void InitAds(const ZantrySettings& settings, const Privacy::GdprConsent& consent) override;
    void InitAlmedia(const ZantrySettings& settings, const Privacy::GdprConsent& consent) override;

private:
    std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper_;
    std::function<void()> enableEngineAnalytics_;
};

}  // namespace Zantry::Moxel
