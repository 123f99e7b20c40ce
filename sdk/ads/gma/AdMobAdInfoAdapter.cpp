/*
 * Translates Google Mobile Ads response, value and error objects into the shared ad records, and
 * supplies sample ad unit ids per platform. Build and BuildErrorAdInfo accept null pointers and
 * leave the matching fields at defaults or placeholder values. Apart from reading CountryCode, the
 * conversions depend on their arguments alone.
 */
#include "sdk/ads/gma/AdMobAdInfoAdapter.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/core/utils/PlatformUtils.h"

namespace Zantry::Moxel::Internal::Ads::AdMobMediation {

// Empty until assigned; records built before that carry an empty country and are not updated
// later.
std::string AdMobAdInfoAdapter::CountryCode;

std::string AdMobAdInfoAdapter::ToPrecision(int32_t precision) {
    // Any value outside 1 to 3 becomes "undefined", so a new SDK value does not fail.
    switch (precision) {
        case 1: return "estimated";
        case 2: return "publisher_defined";
        case 3: return "exact";
        default: return "undefined";
    }
}

std::optional<std::string> AdMobAdInfoAdapter::GetExtra(
    const std::optional<std::map<std::string, std::string>>& extras, const std::string& key) {
    // A missing map and a missing key both give nullopt, while a key with an empty value gives an
    // empty string. Build flattens all three to "".
    if (!extras) return std::nullopt;
    const auto it = extras->find(key);
    if (it == extras->end()) return std::nullopt;
    return it->second;
}

ZantryAdInfo AdMobAdInfoAdapter::Build(const std::string& adUnitId,
                                       const Vendor::GoogleMobileAds::ResponseInfo* responseInfo,
                                       const Vendor::GoogleMobileAds::AdValue* adValue) {
    ZantryAdInfo info;
    info.AdUnit = adUnitId;
    info.Country = CountryCode;
    if (responseInfo) {
        info.Id = responseInfo->ResponseId;
        // A response may lack a loaded adapter; the network and instance fields then keep their
        // defaults, but the id and extras are still filled.
        if (const auto& source = responseInfo->LoadedAdapterResponseInfo) {
            info.AdNetworkName = source->AdSourceName;
            info.AdNetworkPlacementId = source->AdSourceInstanceId;
            info.InstanceId = source->AdSourceInstanceId;
            info.InstanceName = source->AdSourceInstanceName;
        }
        info.Ab = GetExtra(responseInfo->ResponseExtras, "mediation_ab_test_name").value_or("");
        info.SegmentName =
            GetExtra(responseInfo->ResponseExtras, "mediation_group_name").value_or("");
    }
    if (adValue) {
        // The SDK value is in millionths of a currency unit: 2500 becomes 0.0025. Without adValue
        // the revenue is left at its default, not set to a computed zero.
        info.Revenue = ToRevenue(adValue->Value);
        info.Precision = ToPrecision(adValue->PrecisionType);
    }
    return info;
}

ZantryErrorAdInfo AdMobAdInfoAdapter::BuildErrorAdInfo(
    const Vendor::GoogleMobileAds::AdError* error) {
    // -1 with an empty message marks an absent error, both for the SDK part and for the network
    // part.
    if (!error) return ZantryErrorAdInfo{-1, "", -1, ""};
    ZantryErrorAdInfo info{error->GetCode(), error->GetMessage(), -1, ""};
    // The cause is optional. If GetCause throws MissingObjectError, the SDK's own code and message
    // survive and the network part stays at -1 and "".
    try {
        const Vendor::GoogleMobileAds::AdError& cause = error->GetCause();
        info.AdNetworkErrorCode = cause.GetCode();
        info.AdNetworkErrorMessage = cause.GetMessage();
    } catch (const Vendor::GoogleMobileAds::MissingObjectError& e) {
        AdsLogger::Main().InfoTag(TAG, std::string("AddCause - the error has no readable cause: ") +
                                           e.what());
    }
    return info;
}

AdMobKeys AdMobTestAdUnits::Get() {
    // Each platform has its own ids; every platform where this flag is false gets the second set.
    if (::Zantry::Moxel::Core::Utils::PlatformUtils::ENGINE_ANDROID)
        return AdMobKeys{"ca-app-pub-3940256099942544/9214589741",
                         "ca-app-pub-3940256099942544/1033173712",
                         "ca-app-pub-3940256099942544/5224354917"};
    return AdMobKeys{"ca-app-pub-3940256099942544/2435281174",
                     "ca-app-pub-3940256099942544/4411468910",
                     "ca-app-pub-3940256099942544/1712485313"};
}

}  // namespace Zantry::Moxel::Internal::Ads::AdMobMediation
