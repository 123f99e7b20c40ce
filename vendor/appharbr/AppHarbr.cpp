/*
 * Simulates the AppHarbr ad-watching SDK in memory: calls are logged as text, the last
 * configuration is kept, and events reach subscribers through static event objects. Initialize and
 * the two Raise methods go through Dispatcher, a hidden component whose coroutine fires the event
 * a frame later. They share one State without a lock, so use stays on the main thread. Reset
 * raises the generation number, which cancels answers still on their way.
 */
#include "vendor/appharbr/AppHarbr.h"

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vendor::AppHarbr {

namespace {

struct State {
    AppHarbrStandIn::Script script;
    std::vector<std::string> calls;
    std::optional<AHSdkConfiguration> configuration;
    // Raised by Reset and not set back; a posted action runs only if the number it was posted
    // under is still current.
    int generation = 0;
};

State& S() {
    static State state;
    return state;
}

// The SDK's main-thread dispatcher: what it raises runs on a later frame, never inside the
// call that caused it.
class Dispatcher final : public Engine::Component {
public:
    static void Post(std::function<void()> action) {
        static Engine::Ref<Dispatcher> live;
        // The hidden object is made on the first post and kept across scene loads; it is made
        // again if the reference has become empty.
        if (!live) {
            Engine::GameObject* object = Engine::GameObject::Create("AppHarbrDispatcher");
            object->hideFlags = Engine::HideFlags::HideAndDontSave;
            Engine::Object::DontDestroyOnLoad(object);
            live = object->AddComponent<Dispatcher>();
        }
        live->StartCoroutine(NextFrame(S().generation, std::move(action)));
    }

private:
    // Parameters are taken by value because the coroutine outlives the call to Post; references
    // would dangle after the first suspension.
    static Engine::Routine NextFrame(int generation, std::function<void()> action) {
        co_await Engine::NextFrame();
        // An action posted under generation 4 is dropped if Reset has made it 5 by the next frame.
        if (generation == S().generation) action();
    }
};

std::string Text(AdSdk sdk) {
    return std::to_string(static_cast<int32_t>(sdk));
}

}  // namespace

const char* AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::Admob:
            return "Admob";
        case AdNetwork::AppLovin:
            return "AppLovin";
        case AdNetwork::Meta:
            return "Meta";
        case AdNetwork::Unity:
            return "Unity";
        case AdNetwork::IronSource:
            return "IronSource";
        case AdNetwork::Mintegral:
            return "Mintegral";
        case AdNetwork::Pangle:
            return "Pangle";
        // Takes in Unknown (99) and numbers cast from outside the enum.
        default:
            return "Unknown";
    }
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::Native:
            return "Native";
        case AdFormat::RewardedInterstitial:
            return "RewardedInterstitial";
        case AdFormat::AppOpen:
            return "AppOpen";
    }
    return "Unknown";
}

Engine::Event<const std::optional<std::string>&>&
AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete() {
    static Engine::Event<const std::optional<std::string>&> event;
    return event;
}

Engine::Event<const AdIncidentInfo*>& AppHarbrSdkCallbacks::OnAdIncidentEvent() {
    static Engine::Event<const AdIncidentInfo*> event;
    return event;
}

Engine::Event<const AdIncidentInfo*>& AppHarbrSdkCallbacks::OnAdBlockedEvent() {
    static Engine::Event<const AdIncidentInfo*> event;
    return event;
}

Engine::Event<const AdIncidentInfo*>& AppHarbrSdkCallbacks::OnAdAnalyzedEvent() {
    static Engine::Event<const AdIncidentInfo*> event;
    return event;
}

void AppHarbrAndroid::Initialize(AdSdk adSdk, const AHSdkConfiguration& configuration) {
    S().calls.push_back("Initialize(" + Text(adSdk) + ")");
    // Call and configuration are stored before the script is asked, so tests see them even when no
    // answer is to come.
    S().configuration = configuration;
    if (!S().script.answerInitialization) return;
    // Copied now, so a script changed before the next frame does not alter this answer.
    const std::optional<std::string> error = S().script.initializationError;
    Dispatcher::Post(
        [error] { AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete().Invoke(error); });
}

void AndroidAdWatcher::WatchInterstitial(const std::string& adUnitId) {
    S().calls.push_back("WatchInterstitial(" + adUnitId + ")");
}

void AndroidAdWatcher::WatchRewarded(const std::string& adUnitId) {
    S().calls.push_back("WatchRewarded(" + adUnitId + ")");
}

void AndroidAdWatcher::LaunchIntegrationDashboard(AdSdk adSdk) {
    S().calls.push_back("LaunchIntegrationDashboard(" + Text(adSdk) + ")");
}

// The reference stays valid across Reset, which assigns a fresh script into the same object.
AppHarbrStandIn::Script& AppHarbrStandIn::script() {
    return S().script;
}

const std::vector<std::string>& AppHarbrStandIn::Calls() {
    return S().calls;
}

const std::optional<AHSdkConfiguration>& AppHarbrStandIn::LastConfiguration() {
    return S().configuration;
}

// The lambda owns a copy of the data, and subscribers get a pointer into it that is valid only
// during the event. Missing data arrives as a null pointer, which subscribers have to expect.
void AppHarbrStandIn::RaiseIncidentLater(std::optional<AdIncidentInfo> data) {
    Dispatcher::Post(
        [data] { AppHarbrSdkCallbacks::OnAdIncidentEvent().Invoke(data ? &*data : nullptr); });
}

void AppHarbrStandIn::RaiseBlockedLater(std::optional<AdIncidentInfo> data) {
    Dispatcher::Post(
        [data] { AppHarbrSdkCallbacks::OnAdBlockedEvent().Invoke(data ? &*data : nullptr); });
}

void AppHarbrStandIn::Reset() {
    State& s = S();
    s.script = {};
    s.calls.clear();
    s.configuration.reset();
    ++s.generation;
    AppHarbrSdkCallbacks::OnAppHarbrInitializationComplete().Clear();
    AppHarbrSdkCallbacks::OnAdIncidentEvent().Clear();
    AppHarbrSdkCallbacks::OnAdBlockedEvent().Clear();
    AppHarbrSdkCallbacks::OnAdAnalyzedEvent().Clear();
}

}  // namespace Vendor::AppHarbr
