#include "sdk/debugger/pages/DebugPages.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemInfo.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/fake/FakeAdsManager.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/core/utils/AppInfo.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/framework/AccessProcess.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/AdsDebugManager.h"
#include "sdk/debugger/pages/AdsDebugScreen.h"
#include "sdk/debugger/pages/PerformanceDisplayManager.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/crash/CrashReportCore.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Debugger {

using Internal::DebugScreen::AdsDebugManager;
using Tools::AccessButton::AccessProcess;
using Tools::PerformanceDisplay::PerformanceDisplayManager;
using FakeAds = Internal::Ads::FakeMediation::FakeAdsManager;

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

std::string GeneralInfoDebugScreen::FormatLoadingTime(int64_t milliseconds) {
    if (milliseconds <= 999) return std::to_string(milliseconds) + " ms";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(milliseconds) / 1000.0);
    std::string text = buffer;
    // At most two decimals, none when whole.
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

std::string GeneralInfoDebugScreen::AppSetIdScope(int scope) {
    const char* name = scope == 1 ? "APP" : scope == 2 ? "DEVELOPER" : "Not Initialized";
    return std::to_string(scope) + ": " + name;
}

void GeneralInfoDebugScreen::OnEnable() {
    ClearDisplay();
    auto settings = ZantryMoxel::Settings();
    OpenFoldout("ZantryMoxel", true);
    CopyToClipboard("Version", ZantryMoxel::Version());
    Label("AutoSettingsUpdate", settings ? settings->LastUpdateDate : std::string());
    Label("UserAskedToBeForgotten", TrueFalse(ZantryMoxel::UserRequestedToBeForgotten()));
    Label("CrashReporter",
          ZantryMoxel::CrashReport().GetCrashReporter() == CrashReport::CrashReporter::Firebase
              ? "Firebase"
              : "None");
    CloseFoldout();

    OpenFoldout("Development", true);
    CopyToClipboard("Engine version", Engine::Application::engineVersion());
    CopyToClipboard("Bundle ID", Engine::Application::identifier());
    CopyToClipboard("Version", Engine::Application::version());
    CopyToClipboard("Build", std::to_string(Core::Utils::AppInfo::GetVersionCode()));
    Label("Debug Build", TrueFalse(Core::Utils::DevelopmentBuild::IsDevelopmentBuild()));
    Label("Sandbox", TrueFalse(Core::Utils::AppInfo::IsSandbox()));
    Label("ZantryOrvel Authorization",
          TrueFalse(Internal::ZantryOrvel::ZantryOrvelManager::GetDebuggerAuthorization()));
    Label("ZM Debugger Authorization Description", Debugger::GetDebuggerAuthorizationDescription());
    CloseFoldout();

    OpenFoldout("Device", true);
    auto privacy = ZantryMoxel::Privacy();
    CopyToClipboard("AAID", privacy ? privacy->GetAdvertisingId(true) : std::string());
    CopyToClipboard("AppSetId", privacy ? privacy->GetVendorId() : std::string());
    CopyToClipboard(
        "AppSetId Scope",
        AppSetIdScope(privacy ? static_cast<int>(privacy->GetAndroidVendorIdScope()) : 0));
    CopyToClipboard("Zantry User ID", Internal::Analytics::AnalyticsUserIdHelper::GetUserId());
    CopyToClipboard("Device UID", Engine::SystemInfo::deviceUniqueIdentifier());
    CopyToClipboard("Operating System", Engine::SystemInfo::operatingSystem());
    CloseFoldout();

    OpenFoldout("Loading Times", true);
    auto& times = Internal::Analytics::AnalyticsManager::LoadingTimes();
    if (times.IsGlobalLoadingTimerStopped()) {
        Label("Global", FormatLoadingTime(times.GetGlobalLoadingTimeDuration()));
    } else {
        Label([] { return std::string("Global"); }, [] { return std::string(GLOBAL_NOT_STOPPED); },
              true);
    }
    Label("ZantryMoxel", FormatLoadingTime(times.GetZantryMoxelSDKLoadingTimeDuration()));
    Label(Engine::Application::productName() + " Engine",
          FormatLoadingTime(times.GetEngineLoadingTimeDuration()));
    Label("Privacy", FormatLoadingTime(times.GetPrivacyFlowLoadingTime()));
    CloseFoldout();
}

std::string OptionsDebugScreen::StoreName() {
    return "PlayerPrefs";
}

void OptionsDebugScreen::SwitchFakeAds(bool state) {
    const bool before = FakeAds::IsEnabled();
    FakeAds::SetEnabled(state);
    if (FakeAds::IsEnabled() == before) return;
    DisplayRestartPopup(FAKE_ADS_RESTART);
}

void OptionsDebugScreen::OnEnable() {
    ClearDisplay();
    DebugToggleButton* access = Toggle(
        "Enable Access Button", AccessProcess::HasAccess(),
        [](bool state) { AccessProcess::SetAccess(state); },
        [] { return AccessProcess::HasAccess(); });
    if (access && !access->GetComponent<DebugAccessButton>())
        access->gameObject()->AddComponent<DebugAccessButton>()->toggle = access;
    Toggle(
        "Enable Performance Display", PerformanceDisplayManager::IsEnabled(),
        [](bool state) { PerformanceDisplayManager::SetEnabled(state); },
        [] { return PerformanceDisplayManager::IsEnabled(); });
    Toggle(
        "Enable Interstitial Ad Badge", AdsDebugManager::IsInterstitialAdStateBadgeEnabled(),
        [](bool state) { AdsDebugManager::SetInterstitialAdStateBadgeEnabled(state); },
        [] { return AdsDebugManager::IsInterstitialAdStateBadgeEnabled(); });
    Toggle(
        "Enable Rewarded Video Ad Badge", AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled(),
        [](bool state) { AdsDebugManager::SetRewardedVideoAdStateBadgeEnabled(state); },
        [] { return AdsDebugManager::IsRewardedVideoAdStateBadgeEnabled(); });
    const bool debugBuild = Core::Utils::DevelopmentBuild::IsDevelopmentBuild();
    if (!Engine::Application::isEditor() && debugBuild)
        Toggle("Enable Fake Ads", FakeAds::IsEnabled(), &OptionsDebugScreen::SwitchFakeAds,
               [] { return FakeAds::IsEnabled(); });
    Label([] {
        if (Engine::Application::isEditor()) return std::string(FAKE_ADS_EDITOR);
        if (!Core::Utils::DevelopmentBuild::IsDevelopmentBuild())
            return std::string(FAKE_ADS_RELEASE);
        return std::string();
    });
    Button("Delete " + StoreName(), [] {
        DebuggerPopupConfig popup;
        popup.title = "Warning";
        popup.message = "Are you sure you want to delete local " + StoreName() +
                        "? This action cannot be undone.";
        popup.showCancelButton = true;
        popup.cancelText = "Cancel";
        popup.showConfirmButton = true;
        popup.confirmText = "Confirm";
        popup.confirmCallback = [] {
            Engine::PlayerPrefs::DeleteAll();
            Engine::PlayerPrefs::Save();
        };
        Debugger::DisplayPopup(popup);
    });
}

bool DebugAccessButton::DefaultButtonState() {
    return AccessProcess::HasAccess();
}

void DebugAccessButton::SetEnabled(bool flag) {
    AccessProcess::SetAccess(flag);
    Show(flag);
}

void DebugAccessButton::Start() {
    DebugToggleComponent::Start();
    auto refresh = [this] { UpdateEnabled(); };
    AccessProcess::InstantiateAccessButton().Add(
        Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), refresh));
    AccessProcess::DisposeAccessButton().Add(
        Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), refresh));
    subscribed_ = true;
}

void DebugAccessButton::OnDestroy() {
    if (!subscribed_) return;
    const auto key =
        Engine::Delegate<void()>::Keyed(static_cast<const Engine::Object*>(this), [] {});
    AccessProcess::InstantiateAccessButton().Remove(key);
    AccessProcess::DisposeAccessButton().Remove(key);
}

}  // namespace Zantry::Moxel::Debugger
