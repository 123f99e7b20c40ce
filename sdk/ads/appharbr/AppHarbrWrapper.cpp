/*
 * Decides whether AppHarbr may start, starts it, and forwards its reports to analytics. Initialize
 * merges the remote record with the bundled settings, then hands the keys to the vendor SDK and
 * waits for its completion event. Only a successful completion subscribes to the incident,
 * analyzed and blocked events and moves the status to Initialized. From then on each incident or
 * blocked report is logged, turned into an analytics record and raised through AdsIncidentEvents,
 * while analyzed reports are just logged. The events hold delegates bound to the wrapper, which
 * the destructor takes back.
 */
#include "sdk/ads/appharbr/AppHarbrWrapper.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/analytics/ads/AdsIncidentEvents.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Ads::Internal {

namespace {

using Moxel::Internal::Ads::AdFormat;
using Moxel::Internal::Ads::AdsLogger;
using Moxel::Internal::Ads::ZantryAds;
using Vendor::AppHarbr::AdIncidentInfo;
using Vendor::AppHarbr::AppHarbrSdkCallbacks;

std::string Joined(const std::vector<std::string>& reasons) {
    std::string out;
    // The comma goes in front of every reason but the first: "adult" and "malware" give
    // "adult,malware", and an empty list gives an empty string.
    for (const auto& reason : reasons) out += (out.empty() ? "" : ",") + reason;
    return out;
}

// Maps the vendor's format to the one ZantryAds uses for impression lookups. Formats without a
// counterpart here, such as Native, give nullopt, and the caller then skips the lookup.
std::optional<AdFormat> ZantryFormat(Vendor::AppHarbr::AdFormat format) {
    switch (format) {
        case Vendor::AppHarbr::AdFormat::Banner:
            return AdFormat::Banner;
        case Vendor::AppHarbr::AdFormat::Interstitial:
            return AdFormat::Interstitial;
        case Vendor::AppHarbr::AdFormat::Rewarded:
            return AdFormat::RewardedVideo;
        default:
            return std::nullopt;
    }
}

std::string Masked(const std::string& key) {
    return key.empty() ? "not set" : "set";
}

// The configuration as the start line shows it: whether each key is set, never its value.
std::string Describe(const Vendor::AppHarbr::AHSdkConfiguration& c) {
    // The last two entries are fixed text and are not read from the configuration. With only the
    // Android key present the line begins "{AndroidApiKey: set, IosApiKey: not set".
    return std::string("{AndroidApiKey: ") + Masked(c.androidApiKey) +
           ", IosApiKey: " + Masked(c.iosApiKey) +
           ", Debug: " + (c.debug.isDebug ? "True" : "False") +
           ", MuteAd: " + (c.muteAd ? "True" : "False") +
           ", TargetedAdNetworks: none, InterstitialTimeLimit: none}";
}

std::string Describe(const AdIncidentInfo& d) {
    return std::string("AdNetwork: ") + Vendor::AppHarbr::AdNetworkName(d.adNetwork) +
           " / Format: " + Vendor::AppHarbr::AdFormatName(d.adFormat) + " / UnitId: " + d.unitId +
           " / CreativeId: " + d.creativeId +
           " / UserDefinedApplication: " + d.userDefinedApplication +
           " / UserDefinedDomain: " + d.userDefinedDomain;
}

}  // namespace

AppHarbrWrapper::~AppHarbrWrapper() {
    // Removes every handler this class may have added. The three report handlers are added only
    // after a successful start, so some of these calls may find nothing to remove.
    AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete().Remove(
        Engine::Delegate<void(const std::optional<std::string>&)>::Bind(
            this, &AppHarbrWrapper::OnInitializationComplete));
    using Handler = Engine::Delegate<void(const AdIncidentInfo*)>;
    AppHarbrSdkCallbacks::OnAdIncidentEvent().Remove(
        Handler::Bind(this, &AppHarbrWrapper::OnAdIncident));
    AppHarbrSdkCallbacks::OnAdBlockedEvent().Remove(
        Handler::Bind(this, &AppHarbrWrapper::OnAdBlocked));
    AppHarbrSdkCallbacks::OnAdAnalyzedEvent().Remove(
        Handler::Bind(this, &AppHarbrWrapper::OnAdAnalyzed));
}

const char* AppHarbrWrapper::StatusName(AppHarbrStatus status) {
    switch (status) {
        case AppHarbrStatus::NotEnabled:
            return "NotEnabled";
        case AppHarbrStatus::NotInitialized:
            return "NotInitialized";
        case AppHarbrStatus::Initialized:
            return "Initialized";
        case AppHarbrStatus::FailedInitialization:
            return "FailedInitialization";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that check
    // enum switches can point out a newly added status.
    return "NotEnabled";
}

std::shared_ptr<const AppHarbrSettings> AppHarbrWrapper::Settings() {
    if (!_settingsLoaded) {
        // Set before the load and kept whatever its result, so a missing or unreadable asset is
        // tried, and logged, once per wrapper rather than on every call.
        _settingsLoaded = true;
        // The virtual name lets a variant read its own asset. It works because the load happens on
        // first use; a call from this class's constructor would not reach the override.
        _settings = AppHarbrSettings::Load(SettingsResourceName());
    }
    return _settings;
}

bool AppHarbrWrapper::Initialize(Vendor::AppHarbr::AdSdk adSdk) {
    // Stored before the checks, so Config() shows the record even when the start is refused.
    // Without a remote record the default applies, and its enabled flag is false.
    _config = ZantryMoxel::GetItemOrDefault<AppHarbrConfig>();
    if (!_config->enabled) {
        AdsLogger::Main().InfoTag(TAG, "Not enabled on ZantryOrvel, not initializing.");
        return false;
    }
    const auto settings = Settings();
    _iosAppKey = settings ? settings->iosAppKey : std::string();
    _androidAppKey = settings ? settings->androidAppKey : std::string();
    // Each platform's key is overridden on its own. With "settings-key" bundled and "remote-key"
    // in the remote Android field, Android uses "remote-key", while an empty remote iOS field
    // leaves the bundled iOS key in place.
    if (!_config->iosAppKey.empty()) _iosAppKey = _config->iosAppKey;
    if (!_config->androidAppKey.empty()) _androidAppKey = _config->androidAppKey;

    // Only the running platform's key is required; the other may stay empty and is still passed on
    // in the configuration.
    if (Core::Utils::PlatformUtils::ENGINE_ANDROID) {
        if (_androidAppKey.empty()) {
            AdsLogger::Main().InfoTag(TAG, "Android App Key is empty, not initializing.");
            return false;
        }
    } else if (_iosAppKey.empty()) {
        AdsLogger::Main().InfoTag(TAG, "iOS App Key is empty, not initializing.");
        return false;
    }

    Vendor::AppHarbr::AHSdkConfiguration configuration;
    configuration.androidApiKey = _androidAppKey;
    configuration.iosApiKey = _iosAppKey;
    configuration.debug = Vendor::AppHarbr::AHSdkDebug(settings && settings->debugMode);
    configuration.muteAd = false;

    const auto handler = Engine::Delegate<void(const std::optional<std::string>&)>::Bind(
        this, &AppHarbrWrapper::OnInitializationComplete);
    auto& complete = AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete();
    // Removing before adding keeps a single registration when Initialize runs again, so one
    // completion is handled once.
    complete.Remove(handler);
    complete.Add(handler);

    AdsLogger::Main().InfoTag(TAG, "Initializing AppHarbr with config: " + Describe(configuration));
    // Set before the vendor call, so that a completion arriving afterwards has the last word on
    // the status. A repeated start also goes back to this value until its own completion comes.
    _status = AppHarbrStatus::NotInitialized;
    Vendor::AppHarbr::AppHarbrAndroid::Initialize(adSdk, configuration);
    return true;
}

// Ends the start begun by Initialize: an error leaves the report events unsubscribed by this call,
// and no error subscribes them before the status becomes Initialized.
void AppHarbrWrapper::OnInitializationComplete(const std::optional<std::string>& error) {
    if (error) {
        AdsLogger::Main().ErrorTag(TAG, "AppHarbr Initialization Failed with Error: " + *error);
        _status = AppHarbrStatus::FailedInitialization;
        return;
    }
    using Handler = Engine::Delegate<void(const AdIncidentInfo*)>;
    const auto subscribe = [](Engine::Event<const AdIncidentInfo*>& event, Handler handler) {
        // The removal makes a second successful completion harmless: without it each incident
        // would be reported twice. It has to come before the add, which moves the handler away.
        event.Remove(handler);
        event.Add(std::move(handler));
    };
    subscribe(AppHarbrSdkCallbacks::OnAdIncidentEvent(),
              Handler::Bind(this, &AppHarbrWrapper::OnAdIncident));
    subscribe(AppHarbrSdkCallbacks::OnAdAnalyzedEvent(),
              Handler::Bind(this, &AppHarbrWrapper::OnAdAnalyzed));
    subscribe(AppHarbrSdkCallbacks::OnAdBlockedEvent(),
              Handler::Bind(this, &AppHarbrWrapper::OnAdBlocked));
    AdsLogger::Main().InfoTag(TAG, "AppHarbr Initialization complete successfully!");
    _status = AppHarbrStatus::Initialized;
}

// Copies the report into the analytics form, with network and format as names and each reason list
// joined into one string. It is static and reads no wrapper state.
Moxel::Internal::Analytics::AdIncidentAnalyticsInfo AppHarbrWrapper::BuildIncidentRecord(
    const AdIncidentInfo& data) {
    Moxel::Internal::Analytics::AdIncidentAnalyticsInfo record;
    record.sdkName = "appharbr";
    record.creativeId = data.creativeId;
    record.adUnitId = data.unitId;
    record.adNetwork = Vendor::AppHarbr::AdNetworkName(data.adNetwork);
    record.adFormat = Vendor::AppHarbr::AdFormatName(data.adFormat);
    record.userDefinedApplication = data.userDefinedApplication;
    record.blockReasons = Joined(data.blockReasons);
    record.reportReasons = Joined(data.reportReasons);
    // The impression id is looked up by format and ad unit. It stays empty both for a format
    // without a ZantryAds counterpart and when the lookup finds nothing.
    if (const auto format = ZantryFormat(data.adFormat))
        record.impressionId = ZantryAds::GetImpressionId(format, data.unitId).value_or("");
    return record;
}

void AppHarbrWrapper::OnAdIncident(const AdIncidentInfo* data) {
    // The SDK passes a pointer that may be null; such a report is logged and raises no analytics
    // event.
    if (!data) {
        AdsLogger::Main().InfoTag(TAG, "OnAdIncidentEvent: incidentData is null");
        return;
    }
    AdsLogger::Main().InfoTag(TAG, "OnAdIncidentEvent: " + Describe(*data) +
                                       " / Reasons: " + Joined(data->reportReasons));
    Moxel::Internal::Analytics::AdsIncidentEvents::Instance()->AdIncident(
        BuildIncidentRecord(*data));
}

void AppHarbrWrapper::OnAdBlocked(const AdIncidentInfo* data) {
    if (!data) {
        AdsLogger::Main().InfoTag(TAG, "OnAdBlocked: incidentData is null");
        return;
    }
    AdsLogger::Main().InfoTag(TAG, std::string("OnAdBlocked: ") +
                                       Vendor::AppHarbr::AdNetworkName(data->adNetwork) + " - " +
                                       Vendor::AppHarbr::AdFormatName(data->adFormat));
    // A replacement is requested only when the report asks for one, and only for rewarded and
    // interstitial ads; a blocked banner raises just the event. The load comes before the event,
    // so listeners run after the request has been made.
    if (data->ShouldLoadNewAd) {
        if (data->adFormat == Vendor::AppHarbr::AdFormat::Rewarded)
            ZantryAds::RewardedVideo::Load();
        else if (data->adFormat == Vendor::AppHarbr::AdFormat::Interstitial)
            ZantryAds::Interstitial::Load();
    }
    Moxel::Internal::Analytics::AdsIncidentEvents::Instance()->AdBlocked(
        BuildIncidentRecord(*data));
}

// Analyzed ads leave a log line only, with no analytics event and no reload.
void AppHarbrWrapper::OnAdAnalyzed(const AdIncidentInfo* data) {
    if (!data) {
        AdsLogger::Main().InfoTag(TAG, "OnAdAnalyzed: incidentData is null");
        return;
    }
    AdsLogger::Main().InfoTag(TAG, "OnAdAnalyzed: " + Describe(*data));
}

// Each unit is handled on its own and an empty one is skipped, so an app with only a rewarded unit
// still gets it watched. The status is not checked here; a variant that has to wait must do so
// before calling.
void AppHarbrWrapper::WatchAdUnits(const std::string& interstitialAdUnit,
                                   const std::string& rewardedVideoAdUnit) {
    if (!interstitialAdUnit.empty()) {
        AdsLogger::Main().InfoTag(TAG, "Watching Interstitial adunit: " + interstitialAdUnit);
        Vendor::AppHarbr::AndroidAdWatcher::WatchInterstitial(interstitialAdUnit);
    }
    if (!rewardedVideoAdUnit.empty()) {
        AdsLogger::Main().InfoTag(TAG, "Watching Rewarded Video adunit: " + rewardedVideoAdUnit);
        Vendor::AppHarbr::AndroidAdWatcher::WatchRewarded(rewardedVideoAdUnit);
    }
}

}  // namespace Zantry::Moxel::Ads::Internal
