#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/core/diagnostics/IZantryLogSettings.h"
#include "sdk/core/diagnostics/LogFilteringSettings.h"
#include "sdk/core/diagnostics/LogVerbosity.h"
#include "sdk/startup/settings/MediationType.h"

namespace Zantry::Moxel {

// Where the banner's close button sits.
enum class BannerCloseButtonSide : int32_t { Right = 0, Left = 1 };

// The SDK's settings as the game team authored them: the resource "ZantrySettings" (a JSON
// object whose members are the fields below), loaded once and never changed at run time.
// A field missing from the file keeps the value a new asset has (the initialisers here).
//
// The keys and tokens of outside services (MAX, GameAnalytics, Adjust, TikTok, ...) are
// client-side identifiers of those services; they stay here and are never written to a
// log line, not even when the file cannot be read.
//
// Records owned by other modules (ad keys, audio-ad configurations, conversion events,
// funnels, the consent platform's configuration) are kept as the JSON text of their member
// and read by their owner with its own record type; none when the member is absent or null.
class ZantrySettings final : public Core::Diagnostics::IZantryLogSettings {
public:
    static constexpr const char* NAME = "ZantrySettings";
    static constexpr const char* STORE_WORLDWIDE = "worldwide";
    static constexpr const char* STORE_CHINA = "china";
    static constexpr const char* DEFAULT_STORE = "worldwide";

    // The values of a new asset.
    ZantrySettings();

    // The cached asset; loaded from the resources on the first call or when forced. The
    // result is cached also when no asset exists (none). Never throws: a missing asset is
    // none, an unreadable one is none and logged on SettingsLogger.Main.
    static std::shared_ptr<const ZantrySettings> Get(bool forceReload = false);
    static std::shared_ptr<const ZantrySettings> Load() { return Get(true); }
    // Forgets the cached asset (a new process, for tests).
    static void ResetCache();

    // Reads the asset's text. A malformed text, or one that is not a JSON object, gives none;
    // a member of the wrong kind is logged and keeps the new-asset value, the rest is read.
    static std::shared_ptr<ZantrySettings> FromJson(std::string_view text);

    // The editor's test for the fields that hold ad units.
    static bool IsAdUnitFieldName(std::string_view fieldName);

    // Store and remote configuration.
    std::string Store;
    // When the settings asset was last brought up to date, as the tool that wrote it put it
    // (a new asset carries the date its template was made).
    std::string LastUpdateDate = "09/08/2019";
    bool UseAndroidRemoteConfig = false;
    int32_t zantryOrvelInitTimeoutInMillisecondsWithoutCache = 3000;
    // The configuration service's base address per server (production, staging,
    // development), set by a deployment; the debugger's server choice picks one. Empty: no
    // service, the fetch fails at once and start-up goes on with the cached configuration.
    std::string zantryOrvelServiceAddress;
    std::string zantryOrvelStagingServiceAddress;
    std::string zantryOrvelDevServiceAddress;
    // The privacy service's base addresses (production and development), set by a
    // deployment; empty: no privacy request is sent.
    std::string privacyServiceAddress;
    std::string privacyServiceDevAddress;
    // The QEL gateway's address pattern ("{0}" for the analytics server) and the key of the
    // records' tracking ids, shared with the gateway. Set by a deployment; with no pattern the
    // event files are kept and never sent. The key is a secret: it is never logged.
    std::string qelGatewayUrlPattern;
    std::string qelTrackingKey;

    // App rater.
    std::string AppleStoreId;
    bool AndroidAppRaterEnabled = true;
    int32_t AppRaterDelayAfterLaunchInSeconds = 60;
    int32_t AppRaterPostponeCooldownInSeconds = 86400;
    int32_t AppRaterMinimumNumberOfGamesPlayed = 5;

    // Interstitial pacing.
    int32_t cumulativeDelayInSecondsBeforeFirstInterstitialAd = -1;
    int32_t delayInSecondsBeforeFirstInterstitialAd = 30;
    int32_t delayInSecondsBeforeSessionFirstInterstitialAd = -1;
    int32_t delayInSecondsBetweenInterstitialAds = 30;
    int32_t maxGamesBetweenInterstitialAds = 3;
    int32_t delayInSecondsBetweenRewardedVideoAndInterstitial = 5;

    // Ads and mediation.
    bool EnableAndroidReplaceRewardedOnCpm = false;
    bool EnableAndroidReplaceRewardedIfNotLoaded = false;
    Internal::Ads::MediationType AndroidDefaultMediation = Internal::Ads::MediationType::MaxAds;
    bool EnableDebuggerMediationOverrideInRelease = false;
    bool TamselEnabled = true;
    bool AlmediaLinkEnabled = false;
    std::string MaxAndroidSdkKey;
    std::optional<std::string> MaxAdsAndroidAdsKeys;
    bool DisableMaxAdsQualityServiceSDK = false;
    std::optional<std::string> IronSourceAndroidKeys;
    std::optional<std::string> AdMobAndroidKeys;
    std::string AdMobAndroidAppId;
    bool AndroidBannerCloseButtonEnabled = false;
    Engine::Color BannerBackgroundColor = Engine::Color::white();
    // The sprite resource's name; empty for none.
    std::string BannerCloseButtonSprite;
    BannerCloseButtonSide BannerCloseButtonPosition = BannerCloseButtonSide::Right;
    bool EnableAutomaticBannerHeightAdjustment = true;
    std::optional<std::string> AndroidAudioAdConfig;
    std::optional<std::string> AndroidAudioMobConfig;
    // Build-side switches that the fake mediation also reads at run time.
    bool EnableInEditorEngineAds = true;
    bool EnableInEditorRVAds = true;
    bool EnableInEditorFSAds = true;
    bool EnableInEditorAOAds = true;

    // Analytics.
    bool UseAndroidZantryAnalytics = false;
    bool UseAndroidFirebaseAnalytics = false;
    std::string GameAnalyticsAndroidGameKey;
    std::string GameAnalyticsAndroidSecretKey;
    std::string AdjustAndroidAppToken;
    std::vector<std::string> AdjustDeepLinkDomains;
    std::string AdjustDeepLinkAndroidUriScheme;
    // The web address of Adjust's testing dashboard that the debugger's test-install steps
    // point at; empty: the debugger shows no address and nothing is ever contacted.
    std::string adjustTestingDashboardAddress;
    std::optional<std::string> ConversionAndroidEvents;
    std::string TikTokAndroidAppId;
    std::string TikTokAndroidAccessToken;
    bool EnableZantryAnalyticsLocalTimestamp = false;
    bool SendFirebaseInstallEvent = false;
    std::optional<std::string> ZantryFunnels;
    std::string googleChromePromotionAdjustToken;

    // Privacy.
    Engine::Color GdprPrimaryColor{0.254f, 0.509f, 0.894f, 1.0f};
    std::optional<std::string> sourcepointAndroidConfiguration;

    // Logs.
    bool zantryLogAddTimestamp = false;
    bool captureEngineLogs = false;
    bool compileOutLogsAtBuildTime = false;
    Core::Diagnostics::LogFilteringSettings logFilteringSettings;
    Core::Diagnostics::LogVerbosity logVerbosityPlayInEditor =
        Core::Diagnostics::LogVerbosity::Info;
    Core::Diagnostics::LogVerbosity logVerbosityDebug = Core::Diagnostics::LogVerbosity::Debug;
    Core::Diagnostics::LogVerbosity logVerbosityDevelopment = Core::Diagnostics::LogVerbosity::Info;
    Core::Diagnostics::LogVerbosity logVerbosityRelease = Core::Diagnostics::LogVerbosity::Error;

    // The getters of this platform (always the Android field).
    bool IsChinaStore() const { return Store == STORE_CHINA; }
    bool UseRemoteConfig() const { return UseAndroidRemoteConfig; }
    bool EnableReplaceRewardedOnCpm() const { return EnableAndroidReplaceRewardedOnCpm; }
    bool EnableReplaceRewardedIfNotLoaded() const {
        return EnableAndroidReplaceRewardedIfNotLoaded;
    }
    Internal::Ads::MediationType DefaultMediation() const { return AndroidDefaultMediation; }
    const std::string& MaxSdkKey() const { return MaxAndroidSdkKey; }
    const std::optional<std::string>& GetMaxAdsKeys() const { return MaxAdsAndroidAdsKeys; }
    bool MaxAdsQualityServiceEnabled() const { return !DisableMaxAdsQualityServiceSDK; }
    const std::optional<std::string>& GetIronSourceKeys() const { return IronSourceAndroidKeys; }
    const std::optional<std::string>& GetAdMobKeys() const { return AdMobAndroidKeys; }
    bool BannerCloseButtonEnabled() const { return AndroidBannerCloseButtonEnabled; }
    const std::optional<std::string>& GetAndroidAudioAdConfig() const {
        return AndroidAudioAdConfig;
    }
    const std::optional<std::string>& GetAudioMobConfig() const { return AndroidAudioMobConfig; }
    bool UseZantryAnalytics() const { return UseAndroidZantryAnalytics; }
    bool UseFirebaseAnalytics() const { return UseAndroidFirebaseAnalytics; }
    const std::string& GetAdjustAppToken() const { return AdjustAndroidAppToken; }
    const std::optional<std::string>& ConversionEvents() const { return ConversionAndroidEvents; }
    const std::optional<std::string>& SourcepointConfiguration() const {
        return sourcepointAndroidConfiguration;
    }

    // The log part.
    bool LogAddTimestamp() const override { return zantryLogAddTimestamp; }
    bool CaptureEngineLogs() const override { return captureEngineLogs; }
    bool CompileOutLogsAtBuildTime() const override { return compileOutLogsAtBuildTime; }
    const Core::Diagnostics::LogFilteringSettings& LogFilteringSettings() const override {
        return logFilteringSettings;
    }
    Core::Diagnostics::LogVerbosity LogVerbosityPlayInEditor() const override {
        return logVerbosityPlayInEditor;
    }
    Core::Diagnostics::LogVerbosity LogVerbosityDebug() const override { return logVerbosityDebug; }
    Core::Diagnostics::LogVerbosity LogVerbosityDevelopment() const override {
        return logVerbosityDevelopment;
    }
    Core::Diagnostics::LogVerbosity LogVerbosityRelease() const override {
        return logVerbosityRelease;
    }
};

}  // namespace Zantry::Moxel
