#include "sdk/ads/max/MaxMediationAdapterSDK.h"

#include <filesystem>

#include "sdk/ads/max/IMaxAdsOtherSDK.h"
#include "vendor/applovin-max/MaxSdk.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation {

MaxMediationAdapterSDK::MaxMediationAdapterSDK(std::string applicationDataPath)
    : _applicationDataPath(std::move(applicationDataPath)) {}

std::shared_ptr<SdkDescriptor> MaxMediationAdapterSDK::GetSDKInformations() {
    std::error_code ec;
    if (_applicationDataPath.empty() ||
        !std::filesystem::is_directory(_applicationDataPath + MEDIATION_FOLDER_PATH, ec))
        return nullptr;
    // The project's dependency files name the native versions; this build ships none, so
    // only what the plug-in itself tells is listed.
    auto sdk = std::make_shared<SdkDescriptor>();
    sdk->name = NAME;
    sdk->enginePackageVersion = Vendor::AppLovinMax::MaxSdk::Version();
    for (const auto& other : MaxAdsOtherSDKs::All())
        if (auto entry = other->GetSDKInformation()) sdk->otherUtilitySdk.push_back(*entry);
    SdkDescriptor quality;
    quality.name = "AppLovinAdQuality";
    quality.androidVersion = "5.12.9";
    quality.iosVersion = "?";
    sdk->otherUtilitySdk.push_back(quality);
    return sdk;
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation
