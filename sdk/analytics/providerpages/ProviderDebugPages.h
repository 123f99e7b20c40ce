#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "sdk/analytics/providers/AppLovinEventsProvider.h"
#include "sdk/analytics/providers/TikTokProvider.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/pages/AnalyticsProviderDebugScreen.h"

namespace Zantry::Moxel::Internal::Analytics {

// The last events forwarded to MAX's event tracking, live.
class AppLovinEventsCustomDebugger : public Debugger::CustomDebugger {
public:
    static constexpr const char* DISABLED_STATUS =
        "Disabled - set AppLovinEventsSettings.debuggerEnabled = true in ZantryOrvel to record";
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "AppLovin Events"; }
    int GetOrderIndex() override { return 50; }
    void SetupScreen(Debugger::Screen& screen) override;
    // "HH:mm:ss.fff" local time, "--:--:--" when the ticks name no time.
    static std::string LocalTime(int64_t utcTicks);

private:
    std::vector<AppLovinEventRecord> scratchRecords;
};

// Rebuilds the host page at most once a frame while records arrive.
class AppLovinEventsScreenLiveUpdater : public Engine::Component {
public:
    Engine::Ref<Debugger::CustomDebuggerScreen> customDebuggerScreen;
    std::atomic<bool> rebuildRequested{false};
    int rebuilds = 0;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool subscribed_ = false;
};

// The TikTok wrapper's state, configuration and last consent, with test events.
class TikTokDebuggerScreen : public Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() override { return true; }
    std::string GetTitle() override { return "TikTok"; }
    int GetOrderIndex() override { return 60; }
    void SetupScreen(Debugger::Screen& screen) override;
    // The provider's sources (its remote record and the sample payload's mediations).
    static void SetSources(TikTokSources sources);
};

// The Adjust section of the analytics provider page.
class AdjustAnalyticsDebugger : public AnalyticsProviderDebugger {
public:
    void Build(Debugger::Screen& page) override;
    // The testing dashboard's address for the current configuration.
    static std::string DashboardUrl();

private:
    Debugger::Screen* screen = nullptr;
    bool hasChanged = false;
};

// Registers both pages and the Adjust section.
void RegisterProviderDebugPages();

}  // namespace Zantry::Moxel::Internal::Analytics
