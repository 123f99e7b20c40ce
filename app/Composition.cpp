#include "app/Composition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The app's own wiring.
#include "app/AnalyticsWiring.h"
#include "app/ReplaySources.h"
#include "app/ScreenTextLog.h"
#include "app/ServiceWiring.h"
// Engine.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTestScene.h"
#include "engine/render/ScreenCapture.h"
#include "engine/sys/SysHooks.h"
#include "engine/tween/TweenHooks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiHooks.h"
// Platform stand-ins.
#include "engine/android/AndroidRuntime.h"
#include "engine/android/AndroidSettings.h"
#include "vendor/android-plugins/AndroidPlugins.h"
#include "vendor/meta-audience/AudienceNetworkSettings.h"
#include "vendor/quav/QuavEnginePlugin.h"
// SDK core.
#include "sdk/core/blackboard/BlackboardHooks.h"
#include "sdk/core/identity/IdentityHooks.h"
#include "sdk/core/packages/CoreHooks.h"
#include "sdk/core/profiling/HttpProfilingPackage.h"
#include "sdk/startup/logging/LogSettingsHooks.h"
// Start-up.
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/privacy/sourcepoint/PrivacyPackage.h"
#include "sdk/startup/remoteconfig/gate/RemoteConfigGate.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "sdk/startup/settings/almedia/AlmediaConfiguration.h"
// Analytics.
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "sdk/analytics/qel/AnalyticsContexts.h"
#include "sdk/analytics/qel/QelAnalyticsProvider.h"
#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"
// Ads.
#include "sdk/ads/AdsRecordTypes.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdsEvents.h"
#include "sdk/ads/fake/FakeMediationHooks.h"
#include "sdk/ads/gma/AdMobAdsFactory.h"
#include "sdk/ads/manager/AdsHooks.h"
#include "sdk/ads/max/MaxAdsHooks.h"
#include "sdk/ads/nefta/NeftaConfiguration.h"
#include "sdk/ads/quav/mediation/QuavMediationInitialization.h"
#include "vendor/audiomob/AudioMobSettings.h"
#include "vendor/quav/QuavPluginSettings.h"
// Replay.
#include "sdk/replay/engine/OstrimEngineHooks.h"
// Debugger.
#include "sdk/ads/nefta/debugger/NeftaDebuggerScreen.h"
#include "sdk/ads/quav_debugger/QuavDebuggerScreens.h"
#include "sdk/analytics/providerpages/ProviderDebugPages.h"
#include "sdk/debugger/DebuggerModule.h"
#include "sdk/debugger/pages/LogsTracker.h"
// Content.
#include "content/GameScene.h"
#include "content/ads/AudioAdsContent.h"
#include "content/debugger/DebuggerAdsTemplates.h"
#include "content/debugger/DebuggerLogEventTemplates.h"
#include "content/debugger/DebuggerPagesTemplates.h"
#include "content/debugger/DebuggerRemoteConfigTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
// Game.
#include "game/autoplay/AutoPlayer.h"
#include "game/match/modes/PvpDuelHooks.h"
#include "game/shell/ShellHooks.h"

namespace App {

namespace {
bool windowed = false;

// One fixed seed unless --seed names another: two autoplay runs of the same build, state and
// seed draw the same swipes.
constexpr uint32_t kAutoplaySeed = 1;

// The SDK's own lines are quiet outside development builds; the app says when init is done
// and with which consent, so a headless run shows it.
void LogSdkInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result) {
    Engine::Debug::Log("SDK init finished: " + result.ToString());
}

// --open-debugger: the access button's road, taken once the SDK is up, for runs without a
// screen to tap.
void OpenDebuggerAfterInit(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    auto* host = Engine::FindFirstObjectByType<Zantry::Moxel::ZantryMoxelBehaviour>();
    if (!host) {
        Engine::Debug::LogWarning("No SDK host to open the debugger through");
        return;
    }
    Engine::Debug::Log("Opening the debugger through the SDK host");
    host->OpenDebugger();
}

void RegisterEngine() {
    Engine::RegisterSysHooks();
    Engine::RegisterInputHooks();
    Engine::RegisterPhysicsHooks();
    Engine::RegisterUiHooks();
    Engine::RegisterTweenHooks();
    Engine::RegisterRenderHooks();
    Engine::RegisterAudioHooks();
    // A headless backend that keeps no pixels never looks at the UI: the list is left unbuilt
    // there (the layout still runs every frame) and built when asked for.
    Engine::Render::SetUiProvider([]() -> const Engine::UI::UiDrawList& {
        static const auto* nothing = new Engine::UI::UiDrawList();
        return Engine::Render::backend().drawsFrames() ? Engine::UI::Canvas::CurrentDrawList()
                                                       : *nothing;
    });
    // Best-fit labels measure as the renderer draws.
    Engine::UI::Label::SetMeasure(&Engine::Render::MeasureText);
}

// The Android runtime and the publisher's plug-ins stand in for the device's.
void RegisterPlatformStandIns() {
    Engine::Android::RegisterAndroidRuntime();
    Vendor::RegisterAndroidPlugins();
    Vendor::Quav::RegisterQuavPlugin();
    Vendor::MetaAudience::AudienceNetworkSettings::Register();
    Engine::Android::AndroidSettings::SetApplicationInfo(
        Engine::Android::AndroidSettings::FLAG_ALLOW_BACKUP,
        "com.zantry.identity.StickyIdBackupAgent");
}

// The SDK's load-time bootstrap: packages, identity, the blackboard and the log settings.
void RegisterSdkCore() {
    Zantry::Moxel::Core::RegisterCoreHooks();
    // The HTTP profiling layer's load-time steps (inert: no profiler in this build).
    Zantry::Moxel::Internal::Profiling::RegisterHttpProfilingHooks();
    Zantry::Identity::RegisterIdentityHooks();
    Zantry::Moxel::Common::RegisterBlackboardHooks();
    Zantry::Moxel::Internal::RegisterLogSettingsHooks();
}

// Privacy, the settings' records, remote configuration and the host's services; at the end of
// start-up the app's line, then (--open-debugger) the debugger's road.
void RegisterStartUp(const AppOptions& options) {
    Zantry::Moxel::Privacy::RegisterPrivacyHooks();
    Zantry::Moxel::Almedia::RegisterAlmediaRecordTypes();
    Zantry::Moxel::Internal::ZantryOrvel::RegisterRemoteConfigHooks([] {
        return Zantry::Moxel::Internal::ZantryOrvel::RemoteConfigSettingsFrom(
            Zantry::Moxel::ZantrySettings::Get().get());
    });
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration, "App.BindServices", [] {
        ApplyServiceAddresses(Zantry::Moxel::ZantrySettings::Get().get());
        BindServices();
        BindAnalyticsParts();
    });
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "App.LogSdkInitFinished", [] {
        Zantry::Moxel::ZantryMoxel::SubscribeOnInitFinishedEvent(&LogSdkInitFinished);
    });
    if (options.openDebugger)
        Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "App.OpenDebugger", [] {
            Zantry::Moxel::ZantryMoxel::SubscribeOnInitFinishedEvent(&OpenDebuggerAfterInit);
        });
}

void RegisterAnalytics() {
    // The default QEL path: the hub builds its provider on first use, so events are
    // recorded from the first start, before any consent.
    Zantry::Moxel::Internal::Analytics::ZantryAnalyticsProvider::Register();
    RegisterAnalyticsProviders();
    // The settings' integration checks log what they find once the settings are loaded.
    RegisterIntegrationChecks();
    // The worker-thread QEL path, chosen per run by remote configuration; the game's session
    // context parameters reach its contexts too.
    Zantry::Moxel::Internal::Analytics::QelAnalyticsProvider::Register();
    Zantry::Moxel::ZantryMoxelBindings::Get().addAnalyticsContextParameter =
        [](const std::string& key, const Zantry::Moxel::ContextValue& value,
           const std::vector<std::string>* selectedEventNames) {
            using Zantry::Moxel::Internal::Analytics::AnalyticsContexts;
            using Zantry::Moxel::Internal::Analytics::AnalyticsValue;
            if (selectedEventNames)
                AnalyticsContexts::AddEventSpecific(*selectedEventNames, key,
                                                    AnalyticsValue::FromContextValue(value));
            else
                AnalyticsContexts::AddGlobal(key, AnalyticsValue::FromContextValue(value));
        };
}

void RegisterAds() {
    Zantry::Moxel::Internal::Ads::RegisterAdsRecordTypes();
    Zantry::Moxel::Internal::Ads::RegisterAdsHooks();
    // A development build serves the fake mediation's placeholders.
    Zantry::Moxel::Internal::Ads::FakeMediation::RegisterFakeMediationHooks();
    Zantry::Moxel::Internal::Ads::MaxAds::RegisterMaxAdsHooks();
    // Quav: the opt-out path's mediation and the bidder beside the others; its plug-in
    // asks the ad server named in its settings asset (none by default).
    Zantry::Moxel::Internal::Ads::RegisterQuavMediationHooks();
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration, "App.QuavPluginSettings",
                                 [] { Vendor::Quav::QuavPluginSettings::LoadFromResources(); });
    Zantry::Moxel::Internal::Ads::AdMobMediation::RegisterAdMobAdsHooks();
    // MAX with Nefta bid floors, when its remote record says so.
    Zantry::Moxel::Ads::Internal::NeftaConfiguration::RegisterType();
    // Audio ads: their remote records and the AudioMob plug-in's settings; the audio-ads
    // hub's impressions reach Adjust (the hub sits above analytics).
    Zantry::Moxel::Internal::Ads::RegisterAudioAdsRecordTypes();
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration,
                                 "App.AudioMobPluginSettings",
                                 [] { Vendor::AudioMob::AudioMobScript::LoadFromResources(); });
    Zantry::Moxel::Internal::Analytics::AdjustAnalyticsProvider::AudioImpressionSource() = [] {
        auto hub = Zantry::Moxel::Internal::Ads::AudioAdsEvents::Instance();
        return std::shared_ptr<
            Zantry::Moxel::Internal::Analytics::AdjustAnalyticsProvider::AudioImpressionEvent>(
            hub, &hub->OnImpression);
    };
}

// The replay library reads the game's consent and user id through the app.
void RegisterReplay() {
    BindReplaySources();
    OstrimEngine::RegisterOstrimEngineHooks();
}

// The in-app debugger and the pages other modules add to it (Nefta's stays hidden in this
// build).
void RegisterDebugger() {
    Zantry::Moxel::Debugger::RegisterDebuggerHooks();
    Zantry::Moxel::Debugger::LogsTracker::RegisterOnLoad();
    Zantry::Moxel::Internal::Analytics::RegisterProviderDebugPages();
    Zantry::Moxel::Internal::Ads::Nefta::Debugger::NeftaDebuggerScreen::Register();
    Zantry::Moxel::Internal::Ads::RegisterQuavDebuggerPages();
}

// Scenes and templates by name.
void RegisterContent() {
    Content::DebuggerTemplates::Register();
    Content::DebuggerLogEventTemplates::Register();
    Content::DebuggerRemoteConfigTemplates::Register();
    Content::DebuggerPagesTemplates::Register();
    Content::DebuggerAdsTemplates::Register();
    Content::RegisterGameScene();  // build index 0
    Engine::RegisterRenderTestScene("EngineTestScene");
    // The AudioMob template with its scripted plug-in.
    Content::Ads::RegisterAudioAdsContent();
}

void RegisterGame() {
    RegisterGameShellHooks();
    RegisterPvpDuelHooks();
}

// The run's options; the window opens last, once everything is registered.
void ApplyOptions(const AppOptions& options) {
    if (options.reachability)
        Engine::Application::SetInternetReachabilityOverride(
            static_cast<Engine::NetworkReachability>(*options.reachability));
    // --log-screen-texts: what the screens show, read back by the end-to-end tests.
    if (options.logScreenTexts)
        Engine::LoadStages::Register(Engine::LoadStage::AfterFirstScene, "App.ScreenTextLog",
                                     [] { ScreenTextLog::Install(); });
    // The scripted player joins once the first scene stands and stays across reloads.
    const uint32_t seed = options.seed.value_or(kAutoplaySeed);
    if (options.seed) Engine::Random::InitState(static_cast<int32_t>(seed));
    if (options.autoplay)
        Engine::LoadStages::Register(Engine::LoadStage::AfterFirstScene, "App.Autoplay",
                                     [seed] { Autoplay::AutoPlayer::Install(seed); });

    if (!options.headless) {
        windowed = Engine::Render::OpenWindow();
        if (windowed)
            Engine::AudioDevice::Open();
        else
            Engine::Debug::LogWarning("No window could be opened; running headless");
    }
    Engine::Debug::Log(std::string("Bowling starting") + (windowed ? "" : " (headless)"));
}
}  // namespace

// The modules in layer order, each lower one before those that build on it. Within a load
// stage the hooks run in the order registered here; the one order that matters is that of the
// subscriptions to the end of start-up: the app's line and the debugger's road (start-up)
// come before the game's remote-setting fillers and the scene's own subscriptions (game).
void Compose(const AppOptions& options) {
    RegisterEngine();
    RegisterPlatformStandIns();
    RegisterSdkCore();
    RegisterStartUp(options);
    RegisterAnalytics();
    RegisterAds();
    RegisterReplay();
    RegisterDebugger();
    RegisterContent();
    RegisterGame();
    ApplyOptions(options);
}

std::string FirstScene() {
    return Content::kGameScene;
}

bool IsWindowed() {
    return windowed;
}

void PumpPlatform() {
    if (!windowed) return;
    using Type = Engine::WindowEvent::Type;
    for (const auto& e : Engine::Render::PollWindowEvents()) {
        switch (e.type) {
            case Type::PointerDown:
                Engine::Input::InputFeed::PointerDown(e.pointerId, e.position);
                break;
            case Type::PointerMove:
                Engine::Input::InputFeed::PointerMove(e.pointerId, e.position);
                break;
            case Type::PointerUp:
                Engine::Input::InputFeed::PointerUp(e.pointerId, e.position);
                break;
            case Type::KeyDown:
                Engine::Input::InputFeed::KeyDown(e.key);
                break;
            case Type::KeyUp:
                Engine::Input::InputFeed::KeyUp(e.key);
                break;
            case Type::Text:
                Engine::Input::InputFeed::Text(e.text);
                break;
            case Type::FocusLost:
            case Type::Minimized:
                Engine::Input::InputFeed::CancelAll();
                break;
            default:
                break;
        }
        Engine::Render::ApplyToPlayer(e);
    }
}

void Teardown() {
    Engine::ScreenCapture::WaitForPendingWrites();
    Engine::AudioDevice::Close();
    Engine::Render::Shutdown();
}

}  // namespace App
