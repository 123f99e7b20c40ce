#include "sdk/debugger/pages/InfoDebugScreens.h"

#include "sdk/debugger/pages/PrivacyCoreLookup.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/crash/CrashReportCore.h"
#include "sdk/startup/dependencies/ZantryMoxelSDKs.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "sdk/startup/settings/ZantrySettingsFields.h"

namespace Zantry::Moxel::Debugger {

namespace {
using Json = nlohmann::json;
using CrashReport::CrashReporter;

std::shared_ptr<const Build::ZantryMoxelSDKs>& ListForTests() {
    static auto* list = new std::shared_ptr<const Build::ZantryMoxelSDKs>();
    return *list;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string JsonText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}
}  // namespace

void SDKListDebugScreen::SetListForTests(std::shared_ptr<const Build::ZantryMoxelSDKs> list) {
    ListForTests() = std::move(list);
}

void SDKListDebugScreen::Start() {
    auto list = ListForTests() ? ListForTests() : Build::ZantryMoxelSDKs::Load();
    if (!list) list = std::make_shared<Build::ZantryMoxelSDKs>();
    OpenFoldout("Info", true);
    RowLabel("ZM Version", list->zmVersion);
    RowLabel("Last Update Date", list->lastUpdateDate);
    CloseFoldout();
    for (const auto& mediation : list->ads) {
        OpenFoldout(mediation.name, true);
        RowLabel(mediation.name, std::vector<std::string>{mediation.versions.engine,
                                                          mediation.versions.ios,
                                                          mediation.versions.android});
        RowLabel("Ad Network", std::vector<std::string>{"iOS", "Adapter", "Android", "Adapter"});
        for (const auto& network : mediation.adNetworks) {
            const bool certified = network.ios.certified || network.android.certified;
            RowLabel(network.name + (certified ? " (c)" : ""),
                     std::vector<std::string>{network.ios.version, network.ios.adapterVersion,
                                              network.android.version,
                                              network.android.adapterVersion});
        }
        RowLabel("Other Utility SDK", std::vector<std::string>{"Engine", "iOS", "Android"});
        for (const auto& sdk : mediation.otherUtilitySdk)
            RowLabel(sdk.name, std::vector<std::string>{sdk.versions.engine, sdk.versions.ios,
                                                        sdk.versions.android});
        CloseFoldout();
    }
    const std::pair<const char*, const std::vector<Build::SDK>*> sections[] = {
        {"Analytics", &list->analytics},
        {"Crashlytics", &list->crashlytics},
        {"AudioAds", &list->audioAds},
        {"CMP", &list->consentManagementProvider}};
    for (const auto& [title, sdks] : sections) {
        OpenFoldout(title, true);
        RowLabel("SDK name", std::vector<std::string>{"Engine", "iOS", "Android"});
        for (const auto& sdk : *sdks)
            RowLabel(sdk.name, std::vector<std::string>{sdk.versions.engine, sdk.versions.ios,
                                                        sdk.versions.android});
        CloseFoldout();
    }
}

const std::vector<std::string>& ZantrySettingsDebugScreen::ExcludedFields() {
    // The page's own exclusions, then the fields of other modules: the privacy and log
    // modules' records, shown by their own pages.
    static const auto* fields = new std::vector<std::string>{
        "NAME",
        "LastUpdateDate",
        "EnableInEditorEngineAds",
        "EnableInEditorRVAds",
        "EnableInEditorFSAds",
        "StudioLogoForSplashScreen",
        "GdprPrimaryColor",
        "IgnoreTheGoogleKeyError",
        "sourcepointAndroidConfiguration",
        "logFilteringSettings"};
    return *fields;
}

void ZantrySettingsDebugScreen::Start() {
    const auto settings = ZantryMoxel::Settings();
    auto& log = Core::ZantryMoxelLogger::Ads();
    log.InfoTag(TAG, std::string("Are ZantrySettings null: ") + TrueFalse(!settings));
    if (!settings) return;
    const auto fields = ZantrySettingsFields::Of(*settings);
    log.InfoTag(TAG, "fields count: " + std::to_string(fields.size()));
    // The ad-unit records are ids the ad networks show publicly; they are logged as found.
    log.InfoTag(TAG, "MaxAdsIosAdsKeys: null");
    log.InfoTag(TAG, "MaxAdsAndroidAdsKeys: " + settings->MaxAdsAndroidAdsKeys.value_or("null"));
    const auto& excluded = ExcludedFields();
    for (const auto& field : fields) {
        if (std::find(excluded.begin(), excluded.end(), field.name) != excluded.end()) continue;
        if (field.secret) {
            // Shown as set or not, never put on the clipboard.
            Label(field.name, field.text);
            continue;
        }
        if (!ZantrySettings::IsAdUnitFieldName(field.name)) {
            CopyToClipboard(field.name, field.text);
            continue;
        }
        Label(field.name);
        Json keys = Json::parse(field.text, nullptr, false);
        if (!keys.is_object()) keys = Json::object();
        const auto unit = [&keys](const char* record, const char* name) {
            const auto r = keys.find(record);
            if (r == keys.end() || !r->is_object()) return std::string();
            const auto v = r->find(name);
            return v == r->end() ? std::string() : JsonText(*v);
        };
        const auto threshold = keys.find("sessionCountThreshold");
        CopyToClipboard("-Banner", unit("maxAdsAdUnits", "bannerAdUnit"));
        CopyToClipboard("-Interstitial", unit("maxAdsAdUnits", "interstitialAdUnit"));
        CopyToClipboard("-RewardedVideo", unit("maxAdsAdUnits", "rewardedVideoAdUnit"));
        CopyToClipboard("-SessionCountThreshold",
                        threshold != keys.end() ? JsonText(*threshold) : std::string("0"));
        CopyToClipboard("-SecondaryBanner", unit("maxAdsSecondaryAdUnits", "bannerAdUnit"));
        CopyToClipboard("-SecondaryInterstitial",
                        unit("maxAdsSecondaryAdUnits", "interstitialAdUnit"));
        CopyToClipboard("-SecondaryRewardedVideo",
                        unit("maxAdsSecondaryAdUnits", "rewardedVideoAdUnit"));
    }
}

void PrivacyDebugScreen::OnEnable() {
    ClearDisplay();
    const auto privacy = PrivacyCoreOrNone();
    const auto flag = [privacy](bool (Privacy::IPrivacyCore::*read)() const) -> TextFunc {
        return [privacy, read] { return std::string(privacy ? TrueFalse(((*privacy).*read)()) : "False"); };
    };
    OpenFoldout("Settings", true);
    Label("CMP", [privacy] { return privacy ? privacy->GetCmpName() : std::string(); });
    Button("Clear CMP cache", [privacy] {
        if (privacy) privacy->ClearCMPCache();
    });
    Label("Is GDPR Applicable", flag(&Privacy::IPrivacyCore::IsGdprApplicable));
    Label("Is CCPA Applicable", flag(&Privacy::IPrivacyCore::IsCcpaApplicable));
    Label("Is Ads Enforcement Enabled", flag(&Privacy::IPrivacyCore::IsAdsEnforcementEnabled));
    Label("Is Adjust Enforcement Enabled",
          flag(&Privacy::IPrivacyCore::IsAdjustEnforcementEnabled));
    CloseFoldout();
    OpenFoldout("Consent", true);
    Label("Ads", flag(&Privacy::IPrivacyCore::HasAdsConsent));
    Label("Analytics", flag(&Privacy::IPrivacyCore::HasAnalyticsConsent));
    CloseFoldout();
    if (!privacy || privacy->GetCmpName() == "None") return;
    const std::string configuration = privacy->GetCmpConfiguration();
    OpenFoldout("CMP Configuration", true);
    const Json j = Json::parse(configuration, nullptr, false);
    if (j.is_object())
        for (const auto& [key, value] : j.items()) Label(key, JsonText(value));
    Button("Copy configuration",
           [configuration] { Core::Utils::StringExtension::CopyToClipboard(configuration); });
    CloseFoldout();
}

DebugToggleButton* CrashReporterDebugScreen::ToggleOf(CrashReporter reporter) const {
    const auto it = _crashReportersToggle.find(reporter);
    return it == _crashReportersToggle.end() ? nullptr : it->second.Get();
}

void CrashReporterDebugScreen::Start() {
    auto& core = ZantryMoxel::CrashReport();
    _crashReporter = core.GetCrashReporter();
    for (CrashReporter reporter : {CrashReporter::None, CrashReporter::Firebase}) {
        const std::string name = CrashReport::CrashReporterName(reporter);
        const float share = core.GetUserPercentage(reporter);
        if (share == 0) {
            Label(name + " (disabled)");
            continue;
        }
        char percent[32];
        std::snprintf(percent, sizeof percent, "%g", static_cast<double>(share));
        _crashReportersToggle[reporter] = Toggle(
            name + " (" + percent + "%)", reporter == _crashReporter,
            [this, reporter](bool on) { OnToggle(reporter, on); },
            [this, reporter] { return reporter == _crashReporter; });
    }
    Label(Core::Utils::PlatformUtils::IsEditor() ? CRASH_REPORTER_UNAVAILABILITY_MESSAGE
                                                 : CRASH_REPORTER_UPDATE_MESSAGE);
}

void CrashReporterDebugScreen::OnToggle(CrashReporter reporter, bool on) {
    if (Core::Utils::PlatformUtils::IsEditor()) {
        if (auto* t = ToggleOf(reporter); t && t->_toggle) t->_toggle->SetIsOnWithoutNotify(false);
        debugPopup.Show(CRASH_REPORTER_UNAVAILABILITY_MESSAGE);
        return;
    }
    if (on && reporter != _crashReporter) {
        _crashReporter = reporter;
        ZantryMoxel::CrashReport().ForceCrashReporter(reporter);
        debugPopup.Show(Core::Diagnostics::CompositeFormat::Format(
            CRASH_REPORTER_CHOSEN_MESSAGE, {CrashReport::CrashReporterName(reporter)}));
    }
    for (const auto& [r, toggle] : _crashReportersToggle)
        if (toggle) toggle->Refresh();
}

}  // namespace Zantry::Moxel::Debugger
