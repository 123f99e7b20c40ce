#pragma once

#include <memory>
#include <string>

#include "sdk/ads/max/IMediationAdapterSDK.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

// The MAX entry of the SDK inventory.
class MaxMediationAdapterSDK final : public IMediationAdapterSDK {
public:
    static constexpr const char* NAME = "MaxAds";
    static constexpr const char* MEDIATION_FOLDER_PATH =
        "/ZantryMoxel/Ads/Mediations/MaxAds/3rdParty/MaxSdk/";
    static constexpr const char* AD_NETWORK_DEPENDENCIES_PATH = "/Editor/Dependencies.xml";

    // The project folder the inventory reads from (empty: there is none, as on a device).
    explicit MaxMediationAdapterSDK(std::string applicationDataPath = {});

    int32_t Order() const override { return 0; }
    MediationType Mediation() const override { return MediationType::MaxAds; }
    std::shared_ptr<SdkDescriptor> GetSDKInformations() override;

private:
    std::string _applicationDataPath;
    std::string _adNetworksFolderPath =
        "/ZantryMoxel/Ads/Mediations/MaxAds/3rdParty/MaxSdk/Mediation/";
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
