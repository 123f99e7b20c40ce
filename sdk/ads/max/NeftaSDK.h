/*
 * Describes the Nefta SDK to the MAX inventory by building a fresh descriptor on request, with one
 * version constant filling the engine, iOS and Android fields alike.
 */
#pragma once

#include <memory>

#include "sdk/ads/max/IMaxAdsOtherSDK.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta::Editor {

// Nefta's entry of the MAX SDK inventory.
class NeftaSDK final : public IMaxAdsOtherSDK {
public:
    static constexpr const char* Name = "Nefta";
    // A change here moves the three reported versions together.
    static constexpr const char* Version = "4.5.3";

    int32_t Order() const override { return 0; }
    std::shared_ptr<SdkDescriptor> GetSDKInformation() override {
        auto sdk = std::make_shared<SdkDescriptor>();
        sdk->name = Name;
        sdk->enginePackageVersion = Version;
        sdk->iosVersion = Version;
        sdk->androidVersion = Version;
        return sdk;
    }
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta::Editor
