#pragma once

#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel {

// The consent-dependent starts run after each consent hand-off, in this order.
class IPrivacyConsentInitSteps {
public:
    virtual ~IPrivacyConsentInitSteps() = default;
    // True when every analytics provider started.
    virtual bool InitAnalytics(const Privacy::GdprConsent& consent) = 0;
    virtual void InitAds(const ZantrySettings& settings, const Privacy::GdprConsent& consent) = 0;
    virtual void InitAlmedia(const ZantrySettings& settings,
                             const Privacy::GdprConsent& consent) = 0;
};

}  // namespace Zantry::Moxel
