#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/PrivacyInfo.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Ads::Bridge {

// The bridge the SDK host creates at its start: it preloads the ads module and starts it
// after consent. Without a mediation in the build the start does nothing, so the ads
// module keeps answering as before its start.
class AdsWrapper {
public:
    // Keeps the host's transform (for the ad templates) and preloads the ads module.
    explicit AdsWrapper(Engine::Transform* parent);

    // The post-consent start; may run again when consent is given again.
    void ConfigureAndInitialize(const ZantrySettings& settings,
                                const Privacy::GdprConsent& gdprConsent);
    // The ad networks' privacy-policy links, one per network.
    std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks() const;
    void InitAudioAdsPopupTrigger();
    void Dispose();

private:
    Engine::Ref<Engine::Transform> parent_;
};

}  // namespace Zantry::Moxel::Ads::Bridge
