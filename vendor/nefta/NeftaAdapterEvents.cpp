/*
 * Plays the SDK inside the process: the NeftaAdapterEvents calls are recorded as text, and their
 * answers come from a script. Delayed answers run as coroutines on a persistent component, while
 * held insight requests wait in a list until TakeHeld passes them on. Script, call list, held
 * requests and flags share one static State that has no lock, so callers must keep to one thread.
 */
#include "vendor/nefta/NeftaAdapterEvents.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Vendor::Nefta {

namespace {

constexpr const char* kRootName = "NeftaStandIn";

struct State {
    NeftaStandIn::Script script;
    std::vector<std::string> calls;
    std::vector<NeftaStandIn::HeldRequest> held;
    bool initialized = false;
    bool logging = false;
    // Goes up by one at each Reset. A delayed action carries the value it was queued under and is
    // skipped when the two differ.
    int generation = 0;
    int64_t requestCounter = 0;
};

State& S() {
    static State state;
    return state;
}

// Recorded for tests, and logged so a run of the app shows what the SDK was told.
void Record(const std::string& call) {
    S().calls.push_back(call);
    Engine::Debug::Log(std::string("NeftaStandIn: ") + call);
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.5 becomes
// "0.5", but 100000 becomes "1e+05". NaN is handled first so that it has one spelling. The buffer
// holds any double in this form, so the result's error code isn't read.
std::string Number(double value) {
    if (std::isnan(value)) return "NaN";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// The plug-in's main-thread side: answers a frame or more after the call, after the
// scripted real time.
class Plugin final : public Engine::Component {
public:
    // Live is filled by Awake and cleared by OnDestroy, so a call after the object was destroyed
    // builds a new one.
    static Plugin& Get() {
        if (Plugin* live = Live().Get()) return *live;
        Engine::GameObject* object = Engine::GameObject::Create(kRootName);
        Engine::Object::DontDestroyOnLoad(object);
        return *object->AddComponent<Plugin>();
    }
    static Engine::Ref<Plugin>& Live() {
        static Engine::Ref<Plugin> live;
        return live;
    }

    void Later(float seconds, std::function<void()> action) {
        StartCoroutine(After(S().generation, seconds, std::move(action)));
    }

    void Awake() override { Live() = this; }
    void OnDestroy() override {
        // Only the instance Live points to may clear it; destroying another one must not drop the
        // current one.
        if (Live().Get() == this) Live().Reset();
    }

private:
    // The action is taken by value because the coroutine outlives the caller's arguments. Even a
    // delay of zero or less waits one frame, so a callback doesn't run inside the call that asked
    // for it.
    static Engine::Routine After(int generation, float seconds, std::function<void()> action) {
        co_await Engine::NextFrame();
        if (seconds > 0) co_await Engine::WaitForSecondsRealtime(seconds);
        if (generation == S().generation) action();
    }
};

// Queued answers are used once each, in order, and then the default repeats. With two queued, the
// third request gets the default.
NeftaStandIn::InsightsAnswer NextAnswer() {
    auto& queue = S().script.insights;
    if (queue.empty()) return S().script.defaultInsights;
    NeftaStandIn::InsightsAnswer answer = queue.front();
    queue.pop_front();
    return answer;
}

std::shared_ptr<AdInsight> NewInsight(AdType type, double floorPrice) {
    auto insight = std::make_shared<AdInsight>();
    insight->_type = type;
    insight->_floorPrice = floorPrice;
    insight->_requestId = ++S().requestCounter;
    return insight;
}

}  // namespace

std::string AdInsight::ToString() const {
    return "insight(" + std::to_string(static_cast<int>(_type)) + "," + Number(_floorPrice) + ")";
}

void NeftaAdapterEvents::InitWithAppId(const std::string& appId,
                                       std::function<void(const InitConfiguration&)> onReady) {
    Record("InitWithAppId(" + appId + ")");
    // The callback is dropped here and the initialized flag stays as it was.
    if (!S().script.answerInitialization) return;
    Plugin::Get().Later(S().script.initializationDelaySeconds, [onReady = std::move(onReady)] {
        // Set before the callback runs, so GetNuid called from within it already returns the
        // scripted id. The script's id is read now, not when the call was made.
        S().initialized = true;
        InitConfiguration configuration;
        configuration._nuid = S().script.nuid;
        if (onReady) onReady(configuration);
    });
}

void NeftaAdapterEvents::EnableLogging(bool enable) {
    Record(std::string("EnableLogging(") + (enable ? "true" : "false") + ")");
    // The call is already recorded at this point, and the logging flag keeps its earlier value.
    if (S().script.throwOnEnableLogging) throw std::runtime_error("EnableLogging failed");
    S().logging = enable;
}

void NeftaAdapterEvents::GetInsights(int32_t insights,
                                     std::shared_ptr<const AdInsight> previousInsight,
                                     std::function<void(const Insights&)> callback) {
    Record("GetInsights(" + std::to_string(insights) + "," +
           (previousInsight ? previousInsight->ToString() : std::string("none")) + ")");
    // Taken from the queue even when the request ends up held, so a held request uses up one
    // scripted answer.
    const NeftaStandIn::InsightsAnswer answer = NextAnswer();
    if (answer.kind == NeftaStandIn::InsightsAnswer::Kind::Held) {
        S().held.push_back({insights, std::move(callback)});
        return;
    }
    Plugin::Get().Later(answer.delaySeconds, [insights, answer, callback = std::move(callback)] {
        // Stays empty for an answer that isn't of kind Insight, and the callback still runs.
        // Insights are built at answer time, so request ids follow the order of the answers, not
        // of the requests.
        Insights result;
        if (answer.kind == NeftaStandIn::InsightsAnswer::Kind::Insight)
            result = NeftaStandIn::AnswerFor(insights, answer.floorPrice);
        if (callback) callback(result);
    });
}

// Treats the argument as a bit mask and builds a separate insight for each requested type, all
// with the same floor price. On a fresh state, Interstitial | Rewarded gives the interstitial id 1
// and the rewarded id 2, and leaves the banner unset.
Insights NeftaStandIn::AnswerFor(int32_t insights, double floorPrice) {
    Insights result;
    if (insights & Insights::Banner) result._banner = NewInsight(AdType::Banner, floorPrice);
    if (insights & Insights::Interstitial)
        result._interstitial = NewInsight(AdType::Interstitial, floorPrice);
    if (insights & Insights::Rewarded) result._rewarded = NewInsight(AdType::Rewarded, floorPrice);
    return result;
}

void NeftaAdapterEvents::OnExternalMediationRequest(AdType adType,
                                                    const std::string& requestedAdUnitId,
                                                    double requestedFloorPrice) {
    Record("OnExternalMediationRequest(" + std::to_string(static_cast<int>(adType)) + "," +
           requestedAdUnitId + "," + Number(requestedFloorPrice) + ")");
}

void NeftaAdapterEvents::OnExternalMediationRequest(AdType adType,
                                                    const std::string& requestedAdUnitId,
                                                    const AdInsight& usedInsight,
                                                    double customBidFloor) {
    // The insight is written as nested text, which tells this overload's record from the one
    // above, where the floor price follows the ad unit directly.
    Record("OnExternalMediationRequest(" + std::to_string(static_cast<int>(adType)) + "," +
           requestedAdUnitId + "," + usedInsight.ToString() + "," + Number(customBidFloor) + ")");
}

void NeftaAdapterEvents::OnExternalMediationRequestLoaded(const AppLovinMax::AdInfo& ad) {
    Record("OnExternalMediationRequestLoaded(" + ad.AdUnitIdentifier + "," + Number(ad.Revenue) +
           ")");
}

void NeftaAdapterEvents::OnExternalMediationRequestFailed(const std::string& adUnitId,
                                                          const AppLovinMax::ErrorInfo& error) {
    Record("OnExternalMediationRequestFailed(" + adUnitId + "," + std::to_string(error.Code) + ")");
}

void NeftaAdapterEvents::OnExternalMediationClick(const std::string& adUnitId,
                                                  const AppLovinMax::AdInfo& ad) {
    Record("OnExternalMediationClick(" + adUnitId + "," + ad.CreativeIdentifier + ")");
}

void NeftaAdapterEvents::OnExternalMediationImpression(const std::string& adUnitId,
                                                       const AppLovinMax::AdInfo& ad) {
    Record("OnExternalMediationImpression(" + adUnitId + "," + Number(ad.Revenue) + ")");
}

std::string NeftaAdapterEvents::GetNuid(bool present) {
    Record(std::string("GetNuid(") + (present ? "true" : "false") + ")");
    if (S().script.throwOnGetNuid) throw std::runtime_error("GetNuid failed");
    // Empty until the initialization answer has arrived, even if InitWithAppId was already called.
    return S().initialized ? S().script.nuid : std::string();
}

NeftaStandIn::Script& NeftaStandIn::script() {
    return S().script;
}

const std::vector<std::string>& NeftaStandIn::Calls() {
    return S().calls;
}

void NeftaStandIn::ClearCalls() {
    S().calls.clear();
}

bool NeftaStandIn::IsInitialized() {
    return S().initialized;
}

bool NeftaStandIn::IsLoggingEnabled() {
    return S().logging;
}

std::vector<NeftaStandIn::HeldRequest> NeftaStandIn::TakeHeld() {
    // Leaves an empty list behind, so each held request is handed out once and answering it is
    // then up to the caller.
    return std::exchange(S().held, {});
}

void NeftaStandIn::Reset() {
    // Goes through Live and not Get, so that a reset doesn't create the object just to stop its
    // coroutines.
    if (Plugin* plugin = Plugin::Live().Get()) plugin->StopAllCoroutines();
    State& s = S();
    // Carried over the wipe below, which would otherwise set it back to 0 and let an action queued
    // under 0 match again. After a reset at 2 it is 3, and actions queued under 2 are skipped.
    const int generation = s.generation + 1;
    // Assigned in place, so references from script() and Calls() stay valid and show the cleared
    // values.
    s = State{};
    s.generation = generation;
}

}  // namespace Vendor::Nefta
