/*
 * Turns a settings object into a list of named text rows for a viewer. Of spells out the table by
 * hand, making text of each value that is not text already, then masks the rows whose names
 * IsSecretFieldName knows, and sorts last. The name string is the only link between a row and the
 * secret list, so both spellings must stay identical. Rows hold their own strings and nothing is
 * kept between calls, so a result does not follow later changes to the settings.
 */
#include "sdk/startup/settings/ZantrySettingsFields.h"

#include <algorithm>
#include <cstdio>

namespace Zantry::Moxel {

namespace {

const char* Bool(bool value) {
    return value ? "True" : "False";
}

// Three decimals per channel: a colour of (0.254, 0.509, 0.894, 1) reads "RGBA(0.254, 0.509,
// 0.894, 1.000)". snprintf is given the buffer's size, so a longer text is cut short instead of
// written past the end.
std::string Colour(const Engine::Color& c) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return buffer;
}

// The separator depends on whether text has been written yet, so it stands in front of later
// entries and none trails: {"a", "b"} gives "a, b", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& values) {
    std::string text;
    for (const auto& v : values) text += (text.empty() ? "" : ", ") + v;
    return text;
}

// An absent record shows as the word null, which keeps it apart from one that is present with
// empty text.
std::string Optional(const std::optional<std::string>& value) {
    return value ? *value : std::string("null");
}

// The names are indexed by the enum's number, so their order must follow LogVerbosity, from 0 for
// "Debug" to 3 for "Error". A value outside that range, say 5, is shown as "5" instead of reading
// past the array.
std::string Verbosity(Core::Diagnostics::LogVerbosity v) {
    static const char* names[] = {"Debug", "Info", "Warning", "Error"};
    const auto i = static_cast<int>(v);
    return i >= 0 && i < 4 ? names[i] : std::to_string(i);
}

// Flattens the nested settings into the text of a single row; the brackets make an empty prefix
// list visible as []. The leading std::string is needed because two char pointers cannot be added.
std::string Filtering(const Core::Diagnostics::LogFilteringSettings& f) {
    return std::string("FilterEngineLogsWithVerbosity=") + Bool(f.FilterEngineLogsWithVerbosity) +
           ", Enable3rdPartyLogsFiltering=" + Bool(f.Enable3rdPartyLogsFiltering) +
           ", EnablePrefixLogFiltering=" + Bool(f.EnablePrefixLogFiltering) +
           ", LogFilteringPrefixes=[" + Joined(f.LogFilteringPrefixes) + "]";
}

}  // namespace

// Matches whole names exactly, letter case included: "qelTrackingKey" is found, "QelTrackingKey"
// is not. Of masks a row only when this returns true, so a new field whose value must stay hidden
// needs its name here as well as a row there.
bool ZantrySettingsFields::IsSecretFieldName(std::string_view name) {
    static const char* const secrets[] = {"GameAnalyticsAndroidSecretKey",
                                          "TikTokAndroidAccessToken", "AdjustAndroidAppToken",
                                          "MaxAndroidSdkKey", "qelTrackingKey"};
    return std::any_of(std::begin(secrets), std::end(secrets),
                       [name](const char* s) { return name == s; });
}

std::vector<ZantrySettingsField> ZantrySettingsFields::Of(const ZantrySettings& s) {
    // A null name falls back to the enum's number, since building a std::string from a null
    // pointer is undefined.
    const auto mediation = [](Internal::Ads::MediationType t) {
        const char* name = Internal::Ads::MediationTypeName(t);
        return name ? std::string(name) : std::to_string(static_cast<int>(t));
    };
    // Rows take the asset's JSON member names, letter case included, because the test looks them
    // up by those. The order written here is free, as the sort below decides it. Secret fields
    // enter with their real text and are masked in the next step. The close button's side has two
    // outcomes: whatever is not Left reads "Right".
    std::vector<ZantrySettingsField> f = {
        {"Store", s.Store},
        {"LastUpdateDate", s.LastUpdateDate},
        {"UseAndroidRemoteConfig", Bool(s.UseAndroidRemoteConfig)},
        {"zantryOrvelInitTimeoutInMillisecondsWithoutCache",
         std::to_string(s.zantryOrvelInitTimeoutInMillisecondsWithoutCache)},
        {"zantryOrvelServiceAddress", s.zantryOrvelServiceAddress},
        {"zantryOrvelStagingServiceAddress", s.zantryOrvelStagingServiceAddress},
        {"zantryOrvelDevServiceAddress", s.zantryOrvelDevServiceAddress},
        {"privacyServiceAddress", s.privacyServiceAddress},
        {"privacyServiceDevAddress", s.privacyServiceDevAddress},
        {"qelGatewayUrlPattern", s.qelGatewayUrlPattern},
        {"qelTrackingKey", s.qelTrackingKey},
        {"AppleStoreId", s.AppleStoreId},
        {"AndroidAppRaterEnabled", Bool(s.AndroidAppRaterEnabled)},
        {"AppRaterDelayAfterLaunchInSeconds", std::to_string(s.AppRaterDelayAfterLaunchInSeconds)},
        {"AppRaterPostponeCooldownInSeconds", std::to_string(s.AppRaterPostponeCooldownInSeconds)},
        {"AppRaterMinimumNumberOfGamesPlayed",
         std::to_string(s.AppRaterMinimumNumberOfGamesPlayed)},
        {"cumulativeDelayInSecondsBeforeFirstInterstitialAd",
         std::to_string(s.cumulativeDelayInSecondsBeforeFirstInterstitialAd)},
        {"delayInSecondsBeforeFirstInterstitialAd",
         std::to_string(s.delayInSecondsBeforeFirstInterstitialAd)},
        {"delayInSecondsBeforeSessionFirstInterstitialAd",
         std::to_string(s.delayInSecondsBeforeSessionFirstInterstitialAd)},
        {"delayInSecondsBetweenInterstitialAds",
         std::to_string(s.delayInSecondsBetweenInterstitialAds)},
        {"maxGamesBetweenInterstitialAds", std::to_string(s.maxGamesBetweenInterstitialAds)},
        {"delayInSecondsBetweenRewardedVideoAndInterstitial",
         std::to_string(s.delayInSecondsBetweenRewardedVideoAndInterstitial)},
        {"EnableAndroidReplaceRewardedOnCpm", Bool(s.EnableAndroidReplaceRewardedOnCpm)},
        {"EnableAndroidReplaceRewardedIfNotLoaded", Bool(s.EnableAndroidReplaceRewardedIfNotLoaded)},
        {"AndroidDefaultMediation", mediation(s.AndroidDefaultMediation)},
        {"EnableDebuggerMediationOverrideInRelease",
         Bool(s.EnableDebuggerMediationOverrideInRelease)},
        {"TamselEnabled", Bool(s.TamselEnabled)},
        {"AlmediaLinkEnabled", Bool(s.AlmediaLinkEnabled)},
        {"MaxAndroidSdkKey", s.MaxAndroidSdkKey},
        {"MaxAdsAndroidAdsKeys", Optional(s.MaxAdsAndroidAdsKeys)},
        {"DisableMaxAdsQualityServiceSDK", Bool(s.DisableMaxAdsQualityServiceSDK)},
        {"IronSourceAndroidKeys", Optional(s.IronSourceAndroidKeys)},
        {"AdMobAndroidKeys", Optional(s.AdMobAndroidKeys)},
        {"AdMobAndroidAppId", s.AdMobAndroidAppId},
        {"AndroidBannerCloseButtonEnabled", Bool(s.AndroidBannerCloseButtonEnabled)},
        {"BannerBackgroundColor", Colour(s.BannerBackgroundColor)},
        {"BannerCloseButtonSprite", s.BannerCloseButtonSprite},
        {"BannerCloseButtonPosition",
         s.BannerCloseButtonPosition == BannerCloseButtonSide::Left ? "Left" : "Right"},
        {"EnableAutomaticBannerHeightAdjustment", Bool(s.EnableAutomaticBannerHeightAdjustment)},
        {"AndroidAudioAdConfig", Optional(s.AndroidAudioAdConfig)},
        {"AndroidAudioMobConfig", Optional(s.AndroidAudioMobConfig)},
        {"EnableInEditorEngineAds", Bool(s.EnableInEditorEngineAds)},
        {"EnableInEditorRVAds", Bool(s.EnableInEditorRVAds)},
        {"EnableInEditorFSAds", Bool(s.EnableInEditorFSAds)},
        {"EnableInEditorAOAds", Bool(s.EnableInEditorAOAds)},
        {"UseAndroidZantryAnalytics", Bool(s.UseAndroidZantryAnalytics)},
        {"UseAndroidFirebaseAnalytics", Bool(s.UseAndroidFirebaseAnalytics)},
        {"GameAnalyticsAndroidGameKey", s.GameAnalyticsAndroidGameKey},
        {"GameAnalyticsAndroidSecretKey", s.GameAnalyticsAndroidSecretKey},
        {"AdjustAndroidAppToken", s.AdjustAndroidAppToken},
        {"AdjustDeepLinkDomains", Joined(s.AdjustDeepLinkDomains)},
        {"AdjustDeepLinkAndroidUriScheme", s.AdjustDeepLinkAndroidUriScheme},
        {"adjustTestingDashboardAddress", s.adjustTestingDashboardAddress},
        {"ConversionAndroidEvents", Optional(s.ConversionAndroidEvents)},
        {"TikTokAndroidAppId", s.TikTokAndroidAppId},
        {"TikTokAndroidAccessToken", s.TikTokAndroidAccessToken},
        {"EnableZantryAnalyticsLocalTimestamp", Bool(s.EnableZantryAnalyticsLocalTimestamp)},
        {"SendFirebaseInstallEvent", Bool(s.SendFirebaseInstallEvent)},
        {"ZantryFunnels", Optional(s.ZantryFunnels)},
        {"googleChromePromotionAdjustToken", s.googleChromePromotionAdjustToken},
        {"GdprPrimaryColor", Colour(s.GdprPrimaryColor)},
        {"sourcepointAndroidConfiguration", Optional(s.sourcepointAndroidConfiguration)},
        {"zantryLogAddTimestamp", Bool(s.zantryLogAddTimestamp)},
        {"captureEngineLogs", Bool(s.captureEngineLogs)},
        {"compileOutLogsAtBuildTime", Bool(s.compileOutLogsAtBuildTime)},
        {"logFilteringSettings", Filtering(s.logFilteringSettings)},
        {"logVerbosityPlayInEditor", Verbosity(s.logVerbosityPlayInEditor)},
        {"logVerbosityDebug", Verbosity(s.logVerbosityDebug)},
        {"logVerbosityDevelopment", Verbosity(s.logVerbosityDevelopment)},
        {"logVerbosityRelease", Verbosity(s.logVerbosityRelease)},
    };
    for (auto& field : f) {
        if (!IsSecretFieldName(field.name)) continue;
        field.secret = true;
        // The real text is tested before it is replaced: "max-key" becomes "set" and an empty key
        // "(not set)", so a viewer can tell whether a key is configured without seeing it.
        field.text = field.text.empty() ? kNotSet : kSet;
    }
    // Compares character by character, so capitals come before small letters: "ZantryFunnels"
    // sorts ahead of "adjustTestingDashboardAddress". Names are unique in the table, so the result
    // is fully determined although std::sort is not stable.
    std::sort(f.begin(), f.end(),
              [](const ZantrySettingsField& a, const ZantrySettingsField& b) { return a.name < b.name; });
    return f;
}

}  // namespace Zantry::Moxel
