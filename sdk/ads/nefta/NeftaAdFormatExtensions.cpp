/*
 * Translates ad formats into Nefta's insights masks and ad types through one shared switch, so
 * both conversions accept and refuse the same formats. Unsupported formats throw instead of
 * returning a default, and Name supplies the text for that error.
 */
#include "sdk/ads/nefta/NeftaAdFormatExtensions.h"

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

namespace {
template <class T>
T Pick(AdFormat adFormat, T interstitial, T rewarded) {
    switch (adFormat) {
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::RewardedVideo:
            return rewarded;
        case AdFormat::Banner:
        case AdFormat::AudioAd:
            throw Engine::NotImplementedException(NeftaAdFormatExtensions::Name(adFormat) +
                                                  " has no Nefta counterpart");
    }
    // Reached only by a value that matches none of the cases, for instance one cast from an
    // integer.
    throw Engine::ArgumentException("Invalid ad type");
}
}  // namespace

int32_t NeftaAdFormatExtensions::ToNeftaInsights(AdFormat adFormat) {
    return Pick<int32_t>(adFormat, ::Vendor::Nefta::Insights::Interstitial,
                         ::Vendor::Nefta::Insights::Rewarded);
}

::Vendor::Nefta::AdType NeftaAdFormatExtensions::ToNeftaAdType(AdFormat adFormat) {
    return Pick(adFormat, ::Vendor::Nefta::AdType::Interstitial, ::Vendor::Nefta::AdType::Rewarded);
}

std::string NeftaAdFormatExtensions::Name(AdFormat adFormat) {
    switch (adFormat) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::RewardedVideo:
            return "RewardedVideo";
        case AdFormat::AudioAd:
            return "AudioAd";
    }
    // An unmatched value is printed as its number, so building a log line does not fail on it.
    return std::to_string(static_cast<int32_t>(adFormat));
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
