/*
 * Drives Firebase Analytics from start-up to the SDK call, with one shared WrapperState behind
 * every method. Initialize marks that state as starting and subscribes to FirebaseInitializer;
 * OnFirebaseInitialized later settles the flags, informs the caller and empties the queue.
 * TrackEvent reads the same flags to drop, queue or send an event. A sent event passes through
 * FirebaseAnalyticsEvent, which translates names and converts values just before they reach the
 * SDK. After a successful start an install event can follow once the app instance id has arrived.
 */
#include "sdk/analytics/providers/FirebaseAnalyticsWrapper.h"

#include <deque>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/providers/ProviderValueText.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/crash/firebase/FirebaseInitializer.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/firebase/FirebaseAnalytics.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Vendor::Firebase::FirebaseAnalytics;

// isEnabled implies both isFirebaseInitialized and consent, and isStarting is never true together
// with isFirebaseInitialized. TrackEvent relies on this to tell its cases apart.
struct WrapperState {
    bool isFirebaseInitialized = false;
    bool isEnabled = false;
    // Consent given, Firebase's start not answered yet: events queue.
    bool isStarting = false;
    bool consent = false;
    bool subscribed = false;
    std::function<void(bool)> onEnabled;
    std::deque<std::unique_ptr<FirebaseAnalyticsEvent>> eventsQueue;
    // Bumped by Reset so an answer of an earlier (test) process is ignored.
    int generation = 0;
};
WrapperState& W() {
    // Created on first use and never deleted, so a callback that comes late in shutdown still
    // finds valid state.
    static auto* state = new WrapperState;
    return *state;
}

std::string PropertiesText(const AnalyticsDictionary* parameters) {
    if (!parameters || parameters->empty()) return "(empty)";
    std::string text;
    for (const auto& e : *parameters) {
        // The line break goes in front of every entry but the first, so the text has none at its
        // end.
        if (!text.empty()) text += "\n";
        text += e.key + " = " + ProviderValueText(e.value);
    }
    return text;
}
}  // namespace

std::string FirebaseAnalyticsConstants::Translate(const std::string& name) {
    static const std::pair<const char*, const char*> table[] = {
        {EventLevelStart, FirebaseAnalytics::kEventLevelStart},
        {EventLevelEnd, FirebaseAnalytics::kEventLevelEnd},
        {EventLevelUp, FirebaseAnalytics::kEventLevelUp},
        {ParameterLevel, FirebaseAnalytics::kParameterLevel},
        {ParameterScore, FirebaseAnalytics::kParameterScore},
        {ParameterValue, FirebaseAnalytics::kParameterValue},
        {ParameterCurrency, FirebaseAnalytics::kParameterCurrency},
    };
    // The match is exact and case-sensitive: "EventLevelUp" is translated, "eventlevelup" comes
    // back unchanged. Event names and parameter keys share this table.
    for (const auto& [ours, theirs] : table)
        if (name == ours) return theirs;
    return name;
}

// The base is built first and takes a copy of the properties, or an empty dictionary when there
// are none. Only after that are they moved into _properties.
FirebaseAnalyticsEvent::FirebaseAnalyticsEvent(std::string name,
                                               std::optional<AnalyticsDictionary> properties)
    : BaseAnalyticsEvent(std::move(name), properties ? *properties : AnalyticsDictionary()),
      _properties(std::move(properties)) {}

void FirebaseAnalyticsEvent::PerformTrackEvent() {
    const std::string name = FirebaseAnalyticsConstants::Translate(EventName);
    std::vector<Vendor::Firebase::AnalyticsParameter> parameters;
    if (_properties)
        for (const auto& e : *_properties) {
            // A value of none is left out; the rest of the event still goes.
            if (e.value.IsNone()) continue;
            Vendor::Firebase::AnalyticsParameter p{FirebaseAnalyticsConstants::Translate(e.key),
                                                   std::string()};
            // Doubles and 64-bit integers stay numeric, so a level held as int64_t 7 is sent as
            // the number 7. A value of another type becomes text.
            if (const auto* d = e.value.Get<double>())
                p.value = *d;
            else if (const auto* i = e.value.Get<int64_t>())
                p.value = *i;
            else
                p.value = ProviderValueText(e.value);
            parameters.push_back(std::move(p));
        }
    // Also taken when properties were given but each of them was none.
    if (parameters.empty())
        FirebaseAnalytics::LogEvent(name);
    else
        FirebaseAnalytics::LogEvent(name, parameters);
}

void FirebaseAnalyticsWrapper::Initialize(bool analyticsConsent,
                                          std::function<void(bool)> onEnabled) {
    // Returns before touching the state, so a later call with consent can still start Firebase.
    if (!analyticsConsent) return;
    WrapperState& w = W();
    w.onEnabled = std::move(onEnabled);
    if (w.subscribed) return;
    // The flags are set before Subscribe, so OnFirebaseInitialized finds consent in place whenever
    // the answer comes.
    w.subscribed = true;
    w.consent = true;
    w.isStarting = true;
    const int generation = w.generation;
    // The generation is captured by value: an answer that captured 0 is ignored once Reset has
    // raised the current one to 1.
    Firebase::FirebaseInitializer::Subscribe([generation](bool success) {
        if (W().generation == generation) OnFirebaseInitialized(success);
    });
    Firebase::FirebaseInitializer::Start();
}

void FirebaseAnalyticsWrapper::OnFirebaseInitialized(bool success) {
    WrapperState& w = W();
    w.isStarting = false;
    w.isFirebaseInitialized = success;
    w.isEnabled = success && w.consent;
    // The SDK is touched only after a successful start.
    if (w.isFirebaseInitialized) FirebaseAnalytics::SetAnalyticsCollectionEnabled(w.consent);
    if (w.onEnabled) w.onEnabled(w.isEnabled);
    // Moved out before any event is tracked, so the shared queue is already empty while the loop
    // runs. After a failed start the events are destroyed unsent when this local goes out of
    // scope.
    auto queued = std::move(w.eventsQueue);
    w.eventsQueue.clear();
    if (w.isEnabled)
        for (auto& event : queued) event->Track();
    if (w.isEnabled) SendInstallEvent();
}

// Works in two hops: the id request completes first, then the send is handed to the engine thread.
// Its only caller runs it after the wrapper has been enabled.
void FirebaseAnalyticsWrapper::SendInstallEvent() {
    const auto settings = ZantrySettings::Get();
    if (!settings || !settings->SendFirebaseInstallEvent) return;
    const int generation = W().generation;
    FirebaseAnalytics::GetAnalyticsInstanceIdAsync().Then(
        [generation](const Engine::Task<std::string>& task) {
            std::string id;
            try {
                // Result throws when the request failed. The sent key is then not written, so a
                // later start can try again.
                id = task.Result();
            } catch (const std::exception& e) {
                AnalyticsLogger::Main().WarnTag(
                    TAG, std::string("No Firebase app instance id: ") + e.what());
                return;
            }
            // The id and generation are copied into the closure because it can run after this
            // continuation has returned.
            Utils::EngineThreadExecutor::SafeExecute([generation, id] {
                if (W().generation != generation) return;
                // Checked on the same thread as the write below, so two pending answers cannot
                // both pass and send twice.
                if (Engine::PlayerPrefs::HasKey(FirebaseAnalyticsConstants::InstallEventSentKey))
                    return;
                EventContextProperties context{{"app_instance_id", id}};
                AnalyticsManager::TrackCustomQelEvent(FirebaseAnalyticsConstants::InstallEventName,
                                                      &context);
                // Written after the tracking call, so an exception there leaves the key unset.
                Engine::PlayerPrefs::SetInt(FirebaseAnalyticsConstants::InstallEventSentKey, 1);
            });
        });
}

void FirebaseAnalyticsWrapper::TrackEvent(const std::string& name,
                                          const AnalyticsDictionary* parameters) {
    WrapperState& w = W();
    if (!w.isEnabled && !w.isStarting) return;
    // The event owns a copy of the parameters, since it may wait in the queue after the caller's
    // dictionary is gone. A null pointer becomes nullopt.
    auto event = std::make_unique<FirebaseAnalyticsEvent>(
        name, parameters ? std::optional<AnalyticsDictionary>(*parameters) : std::nullopt);
    // Getting here without Firebase up means it is still starting, because isEnabled needs a
    // successful start.
    if (!w.isFirebaseInitialized) {
        AnalyticsLogger::Main().InfoTag(
            TAG, "FirebaseAnalytics NOT initialized queuing event..." + name);
        w.eventsQueue.push_back(std::move(event));
        return;
    }
    AnalyticsLogger::Main().InfoTag(
        TAG, "Sending event " + name +
                 " to FirebaseAnalytics with properties: " + PropertiesText(parameters));
    event->Track();
}

bool FirebaseAnalyticsWrapper::IsEnabled() {
    return W().isEnabled;
}
bool FirebaseAnalyticsWrapper::IsFirebaseInitialized() {
    return W().isFirebaseInitialized;
}
size_t FirebaseAnalyticsWrapper::QueuedCount() {
    return W().eventsQueue.size();
}

void FirebaseAnalyticsWrapper::Internal::Reset() {
    // Read before the state is replaced, as a fresh WrapperState would set the number back to 0
    // and let an old answer match again.
    const int generation = W().generation + 1;
    W() = WrapperState{};
    W().generation = generation;
}

}  // namespace Zantry::Moxel::Internal::Analytics
