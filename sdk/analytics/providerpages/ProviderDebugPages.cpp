/*
 * Builds the debugger pages for AppLovin events and TikTok and the Adjust section of the provider
 * page. RegisterProviderDebugPages installs factories, and the objects they make fill a Screen
 * with labels, foldouts and buttons. Values given as callbacks can be read again later, while
 * plain strings stay as they were when the page was built. The AppLovin page also attaches a
 * component to its host, which turns newly recorded events into at most one rebuild per frame. The
 * TikTok page takes its remote configuration from a shared source record that SetSources replaces.
 */
#include "sdk/analytics/providerpages/ProviderDebugPages.h"

#include "sdk/debugger/pages/PrivacyCoreLookup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Record.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/adjust/Adjust.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Debugger::Screen;

// Created on first use and never freed, so no destruction order at exit can take it away from a
// page that still reads it.
TikTokSources& Sources() {
    static auto* sources = new TikTokSources();
    return *sources;
}

// An unset reader, an empty result and an exception all come back as nullopt, so the page shows
// its disabled or unknown text and still gets built.
std::optional<AppLovinEventsSettings> AppLovinSettings() {
    // A failing read counts as absent.
    try {
        const auto& read = AppLovinEventsWrapper::Sources().readSettings;
        return read ? read() : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The switch has no default, which lets a compiler warn about an enumerator without a case. A
// value outside the list falls through to its number as text.
std::string StatusName(AppLovinEventStatus status) {
    switch (status) {
        case AppLovinEventStatus::Sent: return "Sent";
        case AppLovinEventStatus::Queued: return "Queued";
        case AppLovinEventStatus::BlockedByZantryOrvel: return "BlockedByZantryOrvel";
        case AppLovinEventStatus::BlockedByBlocklist: return "BlockedByBlocklist";
        case AppLovinEventStatus::SkippedEditor: return "SkippedEditor";
        case AppLovinEventStatus::SkippedNonMax: return "SkippedNonMax";
    }
    return std::to_string(static_cast<int>(status));
}

const char* YesNo(bool value) {
    return value ? "Yes" : "No";
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Everything other than Production reads as "sandbox".
std::string EnvironmentName(Vendor::Adjust::AdjustEnvironment e) {
    return e == Vendor::Adjust::AdjustEnvironment::Production ? "production" : "sandbox";
}

// The enum counts from 1 and the array from 0. Level 3 gives index 2 and "Info"; level 9 gives
// index 8, which is outside the seven names, so the text is "9", the level itself.
std::string LogLevelName(Vendor::Adjust::AdjustLogLevel level) {
    static const char* names[] = {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"};
    const int i = static_cast<int>(level) - 1;
    return i >= 0 && i < 7 ? names[i] : std::to_string(i + 1);
}

// The SDK's configuration as it was started with; none before its start.
std::optional<Vendor::Adjust::AdjustConfig> AdjustConfiguration() {
    if (!AdjustWrapper::IsInitialized()) return std::nullopt;
    return Vendor::Adjust::AdjustStandIn::LastConfig();
}

bool ReleaseBuild() {
    return !Core::Utils::DevelopmentBuild::IsDevelopmentBuild();
}
}  // namespace

std::string AppLovinEventsCustomDebugger::LocalTime(int64_t utcTicks) {
    // Zero, negative and too large tick counts are turned away before a DateTime is built from
    // them. An exception from the conversion gives the same placeholder, so one odd record cannot
    // stop the whole page.
    if (utcTicks <= 0 || utcTicks > Engine::DateTime::MaxTicks) return "--:--:--";
    try {
        return Engine::DateTime(utcTicks, Engine::DateTimeKind::Utc).ToLocalTime().ToString(
            "HH:mm:ss.fff");
    } catch (const std::exception&) {
        return "--:--:--";
    }
}

// Runs again on every rebuild, so it must cope with a host that already carries the updater. The
// labels above the event list use callbacks, while the foldouts below are fixed text from one
// snapshot of the store.
void AppLovinEventsCustomDebugger::SetupScreen(Screen& screen) {
    screen.Label("Status", [] {
        const auto s = AppLovinSettings();
        // Missing settings count as not recording, and the text then tells the reader which
        // setting to turn on.
        return std::string(s && s->debuggerEnabled ? "Recording" : DISABLED_STATUS);
    });
    screen.Label("Feature flag", "Enabled (compile-time)");
    screen.Label("ZantryOrvel enabled", [] {
        const auto s = AppLovinSettings();
        if (!s) return std::string("(unknown)");
        return std::string(s->enabled ? "true (forwarding to AppLovin)"
                                      : "false (events blocked from AppLovin)");
    });
    screen.Label("Events stored", [] {
        return std::to_string(AppLovinEventsDebugStore::Count()) + " / " +
               std::to_string(AppLovinEventsDebugStore::Capacity);
    });
    screen.Button("Clear", [] { AppLovinEventsDebugStore::Clear(); });
    screen.Separator(10);

    // The buffer is a member so that rebuilds reuse its memory: clear keeps the capacity, and the
    // reserve then allocates only the first time. Without the clear, records of the last build
    // could be listed again.
    scratchRecords.clear();
    scratchRecords.reserve(AppLovinEventsDebugStore::Capacity);
    AppLovinEventsDebugStore::Snapshot(scratchRecords);
    if (scratchRecords.empty()) {
        screen.Label("(no events recorded yet)");
    } else {
        for (const auto& record : scratchRecords) {
            screen.OpenFoldout(LocalTime(record.TimestampUtcTicks) + "  [" +
                                   StatusName(record.Status) + "]  " + record.EventName,
                               false);
            screen.RowLabel("Status", StatusName(record.Status));
            screen.RowLabel("Session", record.SessionId);
            // Absent parameters and an empty map look the same on the page. The pointer-like test
            // must come first, because the size is read through it.
            if (!record.Parameters || record.Parameters->empty()) {
                screen.RowLabel("Parameters", "(none)");
            } else {
                screen.RowLabel("Parameters", std::to_string(record.Parameters->size()) + " key(s)");
                for (const auto& [key, value] : *record.Parameters)
                    screen.RowLabel("  " + key, value);
            }
            screen.CloseFoldout();
        }
    }
    // Only a CustomDebuggerScreen has the game object the updater needs; on another kind of Screen
    // the page is built without live updates. The component check keeps a rebuild from adding a
    // second updater, which would subscribe and rebuild as well.
    auto* host = dynamic_cast<Debugger::CustomDebuggerScreen*>(&screen);
    if (host && !host->gameObject()->GetComponent<AppLovinEventsScreenLiveUpdater>()) {
        auto* updater = host->gameObject()->AddComponent<AppLovinEventsScreenLiveUpdater>();
        // Set after AddComponent, so the updater has to tolerate an empty reference, as Update
        // does.
        updater->customDebuggerScreen = host;
    }
}

// The handler only raises a flag. The rebuild waits for Update, so a record never changes the page
// from inside the code that records it, and the atomic flag can be set from another thread. The
// guard keeps a repeated enable from subscribing twice.
void AppLovinEventsScreenLiveUpdater::OnEnable() {
    if (subscribed_) return;
    AppLovinEventsDebugStore::OnRecordAdded().Add(
        Engine::Event<const AppLovinEventRecord&>::Handler::Keyed(
            this, [this](const AppLovinEventRecord&) { rebuildRequested = true; }));
    subscribed_ = true;
}

void AppLovinEventsScreenLiveUpdater::OnDisable() {
    if (!subscribed_) return;
    // Handlers are matched by their key, here `this`, so the empty lambda serves only to complete
    // the handler. Add and Remove must use the same key, or the store would go on calling a
    // component that is gone.
    AppLovinEventsDebugStore::OnRecordAdded().Remove(
        Engine::Event<const AppLovinEventRecord&>::Handler::Keyed(
            this, [](const AppLovinEventRecord&) {}));
    subscribed_ = false;
}

void AppLovinEventsScreenLiveUpdater::Update() {
    // Takes and clears the flag in one step, so a record that arrives during the rebuild raises it
    // again for the next frame. However many records came since the last frame, they cost one
    // rebuild.
    if (!rebuildRequested.exchange(false)) return;
    // The request is already spent here, so one that comes while the page is hidden is dropped.
    // The page asks to be set up again when shown, which brings in the missed records.
    if (!customDebuggerScreen || !customDebuggerScreen->gameObject()->activeInHierarchy()) return;
    ++rebuilds;
    customDebuggerScreen->ReSetupScreen();
}

// Replaces the whole record, so a caller has to pass every source it wants to keep. A page that is
// already built changes its text only when it is set up again.
void TikTokDebuggerScreen::SetSources(TikTokSources sources) {
    Sources() = std::move(sources);
}

// Settings and configuration are read once per build and shown as fixed text; the page is current
// because it is set up again each time it is shown.
void TikTokDebuggerScreen::SetupScreen(Screen& screen) {
    const auto settings = AnalyticsSettings::Load();
    const auto config = Sources().readConfiguration ? Sources().readConfiguration() : std::nullopt;
    screen.Label("Status");
    screen.Label("SDK initialized", YesNo(TikTokWrapper::IsInitialized()));
    screen.Label("SDK version", TikTokWrapper::SdkVersion());
    screen.Label("Last outcome", TikTokDiagnostics::LastStatus);
    screen.Separator(10);
    screen.Label("Configuration");
    // "No" stands for a disabled configuration and also for a missing one or an unset reader.
    screen.Label("ZantryOrvel enabled", YesNo(config && config->enabled));
    // Missing settings and an empty ID both end up as "(not set)".
    const std::string appId = settings ? settings->tiktokAppId : std::string();
    screen.CopyToClipboard("TikTok App ID", appId.empty() ? "(not set)" : appId);
    // The token is a secret: only whether it is there.
    screen.Label("Access token",
                 settings && !settings->tiktokAccessToken.empty() ? "Set" : "(not set)");
    screen.CopyToClipboard("App ID (platform)", Engine::Application::identifier());
    screen.Label("SKAdNetwork", "Disabled in SDK (Adjust owns SKAN)");
    screen.Separator(10);
    screen.Label("Consent (last resolved)");
    screen.Label("Analytics consent", YesNo(TikTokDiagnostics::AnalyticsConsentGiven));
    screen.Label("Country code",
                 TikTokDiagnostics::CountryCode.empty() ? "(unknown)" : TikTokDiagnostics::CountryCode);
    screen.Label("GDPR applicable", YesNo(TikTokDiagnostics::GdprApplicable));
    screen.Separator(10);
    screen.Label("Test events (real device only)");
    screen.Button("Send standard event (Search)", [] { TikTokWrapper::TrackEvent("Search", {}); });
    screen.Button("Send ad-revenue event", [] {
        // The payload is built at the click, from the sources as they are then.
        TikTokWrapper::TrackAdRevenue(TikTokAdRevenuePayloadBuilder::BuildDebugSamplePayload(Sources()));
    });
}

// The checks run in order and each gives its own text: no started configuration, then no dashboard
// address. A missing privacy core is no error; the address then ends in an empty adid.
std::string AdjustAnalyticsDebugger::DashboardUrl() {
    const auto config = AdjustConfiguration();
    if (!config) return "Config is null, find app token manually";
    const auto settings = ZantryMoxel::Settings();
    const std::string address = settings ? settings->adjustTestingDashboardAddress : std::string();
    if (address.empty()) return "(no testing dashboard address set)";
    const auto privacy = Debugger::PrivacyCoreOrNone();
    return address + "/apps/" + config->appToken + "/data-management/testing-console?adid=" +
           (privacy ? privacy->GetAdvertisingId(true) : std::string());
}

// The page and its callbacks keep `this`, and the section keeps a pointer to the page, so both
// must live as long as the buttons can be pressed.
void AdjustAnalyticsDebugger::Build(Screen& page) {
    screen = &page;
    page.OpenFoldout("Adjust", true);
    // The on-device measurement framework exists on iOS only.
    page.Label("ODM Framework Version (Ios only)", "Not available");
    page.Label("Attribution Data");
    page.Label("AdId", [] { return AdjustWrapper::GetAttributionData().UserId; });
    page.Label("Name", [] { return AdjustWrapper::GetAttributionData().Name; });
    page.Label("Config");
    // Decided when the section is built: if Adjust starts later, the token and environment rows
    // appear only after another build.
    if (const auto config = AdjustConfiguration(); !config) {
        page.Label("Adjust not initialised (no ads consent, or init not finished)");
    } else {
        page.Label("AppToken", config->appToken);
        page.Label("LogLevel", LogLevelName(config->logLevel));
        page.Label("Current Env", [] {
            // Asked again because the callback may run after the configuration has gone, in which
            // case the row is blank.
            const auto c = AdjustConfiguration();
            return c ? Upper(EnvironmentName(c->environment)) : std::string();
        });
        // Release builds get neither the row nor the button, so the environment cannot be switched
        // from this section there.
        if (!ReleaseBuild()) {
            page.Label("Debug Env", [this] {
                return Upper(EnvironmentName(AdjustEnvironmentHelper::Environment(false))) +
                       (hasChanged ? " (changed, restart the app to apply the changes)" : "");
            });
            // Toggling changes the helper's choice and not the running SDK, so "Current Env" keeps
            // the started value while "Debug Env" moves on. The flag is set before the refresh so
            // that the redrawn row carries the restart hint.
            page.Button("Toggle Env", [this] {
                AdjustEnvironmentHelper::Toggle();
                hasChanged = true;
                if (screen) screen->RefreshWidgets();
            });
        }
    }
    page.CloseFoldout();
    page.OpenFoldout("Adjust Testing Instructions", false);
    page.Label("Uninstall the app");
    page.CopyToClipboard("Go to Testing Dashboard (Copy the URL)", [] { return DashboardUrl(); });
    page.Label("Forget the device");
    page.Label("Install the app without launching it");
    page.Label("If plugged, unplug from computer (Important for iOS)");
    page.Label("Launch the app");
    page.Label("Check the attribution data in testing dashboard");
    page.CloseFoldout();
}

// Only factories are stored here; a page or section is made when the debugger asks for it.
// Adjust's factory looks up the provider's logger at that moment and returns null without one, so
// no section is made.
void RegisterProviderDebugPages() {
    Debugger::DebugCustomUtility::Register(
        "AppLovinEventsCustomDebugger", [] { return std::make_shared<AppLovinEventsCustomDebugger>(); });
    Debugger::DebugCustomUtility::Register(
        "TikTokDebuggerScreen", [] { return std::make_shared<TikTokDebuggerScreen>(); });
    AnalyticsProviderDebuggerFactory::Register(
        AnalyticsProvider::Adjust, []() -> std::shared_ptr<AnalyticsProviderDebugger> {
            if (!AnalyticsManager::GetProviderLoggerWithEnum(AnalyticsProvider::Adjust)) return nullptr;
            return std::make_shared<AdjustAnalyticsDebugger>();
        });
}

}  // namespace Zantry::Moxel::Internal::Analytics
