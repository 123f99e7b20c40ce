#include "sdk/debugger/pages/AdsDebugScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/appharbr/AppHarbrSettings.h"
#include "sdk/ads/appharbr/AppHarbrWrapper.h"
#include "sdk/ads/contract/IMediationAdapter.h"
#include "sdk/ads/manager/AdsManager.h"
#include "sdk/ads/mediation/AdsFactoryRegistry.h"
#include "sdk/ads/mediation/MediationDebugOverride.h"
#include "sdk/ads/mediation/TestAdUnitsDebugOverride.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/AdsFormatDebuggers.h"
#include "sdk/debugger/pages/AudioAdsDebugger.h"
#include "vendor/appharbr/AppHarbr.h"

namespace Zantry::Moxel::Debugger {

using Internal::Ads::AdsFactoryRegistry;
using Internal::Ads::AdsManager;
using Internal::Ads::MediationDebugOverride;
using Internal::Ads::MediationType;
using Internal::Ads::MediationTypeName;
using Internal::Ads::TestAdUnitsDebugOverride;
using Internal::Ads::ZantryAds;

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::string NameOf(std::optional<MediationType> type) {
    const char* name = type ? MediationTypeName(*type) : nullptr;
    return name ? name : "None";
}

// The mediation of this run's manager; before one runs, none (and no error line for asking).
std::optional<MediationType> ServingMediation() {
    auto manager = std::dynamic_pointer_cast<AdsManager>(ZantryAds::AdsManager());
    if (!manager || !manager->MediationAdapter()) return std::nullopt;
    return manager->MediationAdapter()->GetMediationType();
}

// Sections 1 and 2 stand on every page; the rest need the running manager.
std::vector<std::shared_ptr<IAdsDebugger>> BuildSections() {
    std::vector<std::shared_ptr<IAdsDebugger>> sections = {
        std::make_shared<MediationSelectionDebugger>(), std::make_shared<TestAdUnitsDebugger>()};
    auto manager = std::dynamic_pointer_cast<AdsManager>(ZantryAds::AdsManager());
    if (!manager) return sections;
    for (auto& section : AdsDebuggerFactory::Create(manager)) sections.push_back(section);
    return sections;
}
}  // namespace

void DisplayRestartPopup(const std::string& message) {
    DebuggerPopupConfig popup;
    popup.message = message;
    popup.showConfirmButton = true;
    popup.confirmText = "Restart";
    popup.confirmCallback = [] { Engine::Application::Quit(); };
    popup.showCancelButton = true;
    popup.cancelText = "Later";
    Debugger::DisplayPopup(popup);
}

std::vector<std::shared_ptr<IAdsDebugger>> AdsDebuggerFactory::Create(
    const std::shared_ptr<AdsManager>& adsManager) {
    if (!adsManager) return {};
    return {std::make_shared<AdsManagerDebugger>(adsManager),
            std::make_shared<MediationDebugger>(adsManager->MediationAdapter()),
            std::make_shared<BannerDebugger>(*adsManager),
            std::make_shared<InterstitialDebugger>(*adsManager),
            std::make_shared<RewardedVideoDebugger>(*adsManager),
            std::make_shared<AudioAdsDebugger>(),
            std::make_shared<AppHarbrDebugger>(adsManager)};
}

void AdsDebugScreen::OnEnable() {
    ClearDisplay();
    _currentTime = 0;
    _adsDebuggers = BuildSections();
    for (const auto& section : _adsDebuggers) section->Show(*this);
}

void AdsDebugScreen::Update() {
    // Unscaled: a full-screen ad stops the game's clock while the page waits for its close.
    _currentTime += Engine::Time::unscaledDeltaTime();
    if (_currentTime < TIME_REFRESH_INTERVAL) return;
    _currentTime = 0;
    const auto sections = _adsDebuggers;
    for (const auto& section : sections) section->Refresh(*this);
    RefreshWidgets();
}

void MediationSelectionDebugger::Show(Screen& screen) {
    auto& registry = AdsFactoryRegistry::Instance();
    const std::vector<MediationType> selectable = registry.GetSelectableMediations();
    if (selectable.size() < 2) return;
    screen.OpenFoldout("Mediation selection", true);
    const std::optional<MediationType> serving = ServingMediation();
    screen.Label("Serving", NameOf(serving));
    screen.Label("Default order", registry.DescribeDefaultOrder());
    if (MediationDebugOverride::IsAllowed()) {
        _selected = MediationDebugOverride::GetStored();
        if (_selected &&
            std::find(selectable.begin(), selectable.end(), *_selected) == selectable.end())
            _selected.reset();
        const std::optional<MediationType> remote = registry.RemoteMediation();
        const char* remoteName = remote ? MediationTypeName(*remote) : nullptr;
        screen.CreateRadioGroup();
        std::vector<std::pair<std::optional<MediationType>, std::string>> options = {
            {std::nullopt,
             std::string("ZO Configured (") + (remoteName ? remoteName : "not set") + ")"}};
        for (MediationType type : selectable) {
            const char* name = MediationTypeName(type);
            options.emplace_back(type, name ? name : "");
        }
        for (const auto& [option, label] : options) {
            DebugRadioButton* radio = screen.RadioButton(label, [this, option = option](bool on) {
                if (on) Choose(option);
            });
            if (radio && option == _selected) radio->SetIsOn(true, false);
        }
        screen.CloseRadioGroup();
        if (serving == MediationType::Fake) screen.Label(FAKE_LINE);
    } else {
        screen.Label(RELEASE_LINE);
    }
    screen.CloseFoldout();
}

void MediationSelectionDebugger::Choose(std::optional<MediationType> option) {
    if (option == _selected) return;
    _selected = option;
    MediationDebugOverride::Set(option);
    DisplayRestartPopup(RESTART_MESSAGE);
}

std::optional<MediationType> TestAdUnitsDebugger::ApplicableMediation() {
    if (!TestAdUnitsDebugOverride::IsAllowed()) return std::nullopt;
    auto& registry = AdsFactoryRegistry::Instance();
    if (auto serving = ServingMediation();
        serving && registry.SupportsTestAdUnits(*serving))
        return serving;
    if (auto next = MediationDebugOverride::Get(); next && registry.SupportsTestAdUnits(*next))
        return next;
    return std::nullopt;
}

void TestAdUnitsDebugger::Show(Screen& screen) {
    const std::optional<MediationType> mediation = ApplicableMediation();
    if (!mediation) return;
    screen.OpenFoldout("Test ad units", true);
    screen.Toggle("Use test ad units\n<size=30>Applies on the next app start. Available for: " +
                      NameOf(mediation) + "</size>",
                  TestAdUnitsDebugOverride::GetStored(), [](bool on) {
                      TestAdUnitsDebugOverride::Set(on);
                      DisplayRestartPopup(RESTART_MESSAGE);
                  });
    screen.CloseFoldout();
}

void AdsManagerDebugger::Show(Screen& screen) {
    auto manager = _adsManager;
    screen.OpenFoldout("Ads Settings", true);
    screen.Toggle("Debug Skip RV\n<size=30>Skips RV while still being rewarded</size>",
                  manager && manager->IsDebugSkipRv(), [manager](bool on) {
                      if (manager) manager->SetDebugSkipRv(on);
                  });
    screen.Toggle(
        "Force FS instead of RV\n<size=30>Shows the loaded FS instead of the RV, reward still "
        "granted</size>",
        manager && manager->IsDebugForceFsInsteadOfRv(), [manager](bool on) {
            if (manager) manager->SetDebugForceFsInsteadOfRv(on);
        });
    screen.CloseFoldout();
}

void MediationDebugger::Show(Screen& screen) {
    auto adapter = _mediationAdapter;
    if (!adapter) {
        screen.Label("Mediation", "Ads Not Initialized");
        return;
    }
    screen.OpenFoldout("General info", true);
    screen.Label("Mediation", NameOf(adapter->GetMediationType()));
    if (auto keys = adapter->GetKeys())
        for (const auto& [name, value] : *keys) screen.CopyToClipboard(name, value);
    const std::string quality = adapter->GetAdQualitySdkName();
    if (!quality.empty())
        screen.Label(quality, [adapter] { return adapter->GetAdQualitySdkStatus(); });
    if (adapter->HasDebugger()) screen.Button("Show Debugger", [adapter] { adapter->ShowDebugger(); });
    screen.CloseFoldout();
}

void AppHarbrDebugger::Show(Screen& screen) {
    using ::Zantry::Moxel::Ads::Internal::AppHarbrSettings;
    using ::Zantry::Moxel::Ads::Internal::AppHarbrWrapper;
    screen.OpenFoldout("AppHarbr", true);
    auto manager = _adsManager;
    // The record is read when the mediation reports its start; before that there is none.
    if (!manager || !manager->IsSdkInitialized()) {
        screen.Label("AppHarbr", "Config is null");
    } else if (!manager->AppHarbrConfig().enabled) {
        screen.Label("AppHarbr", "Disabled in Config");
    } else {
        const auto& adapter = manager->MediationAdapter();
        // Without an adapter no dashboard applies; Fake has none either.
        const MediationType mediation = adapter ? adapter->GetMediationType() : MediationType::Fake;
        const std::shared_ptr<const AppHarbrSettings> settings =
            AppHarbrSettings::Load(mediation == MediationType::AdMob
                                       ? AppHarbrWrapper::ADMOB_SETTINGS_RESOURCE_NAME
                                       : AppHarbrWrapper::SETTINGS_RESOURCE_NAME);
        if (!settings) {
            screen.Label("AppHarbr", "Settings is null");
        } else {
            screen.CopyToClipboard("Key", settings->GetAppKey());
            screen.Label("Debug mode", TrueFalse(settings->debugMode));
            screen.Label("Always block", TrueFalse(settings->alwaysBlock));
            screen.Label("Always report", TrueFalse(settings->alwaysReport));
            // The stand-in SDK has no IronSource dashboard: the one mediation without a button.
            std::optional<Vendor::AppHarbr::AdSdk> dashboard;
            if (mediation == MediationType::MaxAds) dashboard = Vendor::AppHarbr::AdSdk::Max;
            if (mediation == MediationType::AdMob) dashboard = Vendor::AppHarbr::AdSdk::Admob;
            if (settings->debugMode && dashboard)
                screen.Button("Open debugger", [sdk = *dashboard] {
                    Vendor::AppHarbr::AndroidAdWatcher::LaunchIntegrationDashboard(sdk);
                });
        }
    }
    screen.CloseFoldout();
}

}  // namespace Zantry::Moxel::Debugger
