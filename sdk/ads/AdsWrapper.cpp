#include "sdk/ads/AdsWrapper.h"

#include "sdk/ads/ZantryAds.h"

namespace Zantry::Moxel::Ads::Bridge {

AdsWrapper::AdsWrapper(Engine::Transform* parent) : parent_(parent) {
    Internal::Ads::ZantryAds::Preload();
}

void AdsWrapper::ConfigureAndInitialize(const ZantrySettings&, const Privacy::GdprConsent&) {}

std::vector<Privacy::PrivacyInfo> AdsWrapper::GetAdsPrivacyLinks() const {
    return {};
}

void AdsWrapper::InitAudioAdsPopupTrigger() {}

void AdsWrapper::Dispose() {}

}  // namespace Zantry::Moxel::Ads::Bridge
