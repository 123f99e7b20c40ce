/*
 * Turns one event text into calls to the subscribers of the matching event. ForwardEvent parses
 * the text, reads its name, builds the payload and picks the event. InvokeEvent then takes a
 * snapshot of the subscribers and either calls them on the spot or hands the call to the executor.
 * The events themselves live behind accessor functions, each of which creates its event at first
 * use and keeps it for the life of the process.
 */
#include "sdk/ads/quav/QuavSdkCallbacks.h"

#include <exception>
#include <tuple>

#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavExceptionText.h"
#include "sdk/ads/quav/QuavLogger.h"

namespace Zantry::QUAV {

using Internal::QuavEngineThreadExecutor;
using Internal::QuavEvent;
using Internal::QuavEventMap;
using Internal::QuavLogger;
using Internal::QuavSdkUtils;

namespace {
// Never destroyed: the plug-in's thread may still deliver while the process exits.
template <class E>
E& Leaked(const char* name) {
    return *new E(name);
}

// A threshold for the warning, not a limit: a sixth subscriber is still called.
constexpr size_t kMaxSubscribers = 5;

template <class Snapshot>
bool CanInvokeEvent(const Snapshot& subscribers) {
    // Decided when the text arrives: without subscribers nothing is queued, so one added before
    // the next update does not get this event.
    if (subscribers->empty()) return false;
    if (subscribers->size() > kMaxSubscribers)
        QuavLogger::LogWarning("Event " + subscribers->back().method +
                               " has too many subscribers (>5)");
    return true;
}

template <class Snapshot, class... Values>
void CallAll(const Snapshot& subscribers, const Values&... values) {
    // IsAlive() is asked right before each call, so a handler that has stopped being alive since
    // the snapshot is skipped. A handler that throws ends the loop, and those after it miss this
    // event.
    for (const auto& s : *subscribers)
        if (s.handler.IsAlive()) s.handler(values...);
}

enum class Delivery { AtOnce, Queued };

// Args is the event's signature, such as bool, const QuavAdInfo&, while Values is deduced by
// value. The payload is therefore copied, which the queued path needs: ForwardEvent's own adInfo
// is gone by the time the executor runs the call.
template <class... Args, class... Values>
void InvokeEvent(const std::string& eventName, QuavEvent<Args...>& event, Delivery delivery,
                 Values... values) {
    auto subscribers = event.Take();
    if (!CanInvokeEvent(subscribers)) return;
    // Two values occur just for the rewarded hidden event, the flag and the ad info. The constexpr
    // test keeps this block from being compiled for events with one value, where the binding to
    // two names would not build.
    if constexpr (sizeof...(Values) == 2) {
        const auto& [flag, info] = std::tie(values...);
        QuavLogger::LogDebug("Invoking event: " + eventName +
                             ". Params: " + (flag ? "True" : "False") + ", " + info.ToString());
    }
    if (delivery == Delivery::AtOnce) {
        // Caught here so that the log names the event; the bridge's outer guard would log the
        // exception without it.
        try {
            CallAll(subscribers, values...);
        } catch (...) {
            QuavLogger::LogError("Error in event: " + eventName + ", " +
                                 Internal::QuavExceptionText(std::current_exception()));
        }
        return;
    }
    QuavEngineThreadExecutor::ExecuteOnUpdate(
        [subscribers = std::move(subscribers), values...] { CallAll(subscribers, values...); });
}

// One row for an event whose single value is the ad info. The event is held as its accessor
// function, so building the table creates no events.
struct AdEventRoute {
    const char* name;
    QuavSdkCallbacks::AdEvent& (*event)();
    Delivery delivery;
};
}  // namespace

QuavEvent<bool>& QuavSdkCallbacks::OnSdkInitialized() {
    // The static reference is initialised once even when two threads arrive together, so the
    // subscribing side and the plug-in's thread get the same event.
    static auto& e = Leaked<QuavEvent<bool>>("OnSdkInitialized");
    return e;
}

// Scope and Name are also joined into the event's text name: Interstitial and OnAdLoaded give
// "Interstitial.OnAdLoaded".
#define QUAV_EVENT(Scope, Type, Name)                         \
    QuavSdkCallbacks::Type& QuavSdkCallbacks::Scope::Name() { \
        static auto& e = Leaked<Type>(#Scope "." #Name);      \
        return e;                                             \
    }
QUAV_EVENT(Interstitial, AdEvent, OnAdLoaded)
QUAV_EVENT(Interstitial, ErrorEvent, OnAdLoadFailed)
QUAV_EVENT(Interstitial, AdEvent, OnAdDisplayed)
QUAV_EVENT(Interstitial, AdEvent, OnAdClicked)
QUAV_EVENT(Interstitial, AdEvent, OnAdImpression)
QUAV_EVENT(Interstitial, AdEvent, OnAdHidden)
QUAV_EVENT(Rewarded, AdEvent, OnAdLoaded)
QUAV_EVENT(Rewarded, ErrorEvent, OnAdLoadFailed)
QUAV_EVENT(Rewarded, AdEvent, OnAdDisplayed)
QUAV_EVENT(Rewarded, AdEvent, OnAdClicked)
QUAV_EVENT(Rewarded, AdEvent, OnAdImpression)
#undef QUAV_EVENT

QuavEvent<bool, const QuavAdInfo&>& QuavSdkCallbacks::Rewarded::OnAdHidden() {
    // Written out because the macro takes a type named inside QuavSdkCallbacks, and this
    // two-argument event has no alias there.
    static auto& e = Leaked<QuavEvent<bool, const QuavAdInfo&>>("Rewarded.OnAdHidden");
    return e;
}

void QuavSdkCallbacks::ForwardEvent(const std::optional<std::string>& eventPropsStr) {
    std::optional<QuavEventMap> map;
    // A null text, the JSON text null and an array such as [1,2] all leave map empty and end in
    // the error below.
    if (eventPropsStr) map = QuavSdkUtils::ParseEventMap(*eventPropsStr);
    if (!map) {
        QuavLogger::LogError("Failed to forward event due to invalid event data");
        return;
    }
    // With "" as the default, a missing, null or empty name is one case.
    const std::string name = QuavSdkUtils::GetStringFromDictionary(&*map, "name", "");
    if (name.empty()) {
        QuavLogger::LogError("Event name is missing in the forwarded event data");
        return;
    }
    if (name == "OnSdkInitializedEvent") {
        // A missing flag reads as false, so success is reported just when the text says so.
        InvokeEvent(name, OnSdkInitialized(), Delivery::Queued,
                    QuavSdkUtils::GetBoolFromDictionary(&*map, "isSuccessfullyInitialized", false));
        return;
    }

    static const AdEventRoute kAdRoutes[] = {
        {"OnInterstitialLoadedEvent", &Interstitial::OnAdLoaded, Delivery::Queued},
        {"OnInterstitialDisplayedEvent", &Interstitial::OnAdDisplayed, Delivery::Queued},
        {"OnInterstitialClickedEvent", &Interstitial::OnAdClicked, Delivery::Queued},
        {"OnInterstitialImpressionEvent", &Interstitial::OnAdImpression, Delivery::AtOnce},
        {"OnInterstitialHiddenEvent", &Interstitial::OnAdHidden, Delivery::Queued},
        {"OnRewardedAdLoadedEvent", &Rewarded::OnAdLoaded, Delivery::Queued},
        {"OnRewardedAdDisplayedEvent", &Rewarded::OnAdDisplayed, Delivery::Queued},
        {"OnRewardedAdClickedEvent", &Rewarded::OnAdClicked, Delivery::Queued},
        {"OnRewardedAdImpressionEvent", &Rewarded::OnAdImpression, Delivery::AtOnce},
    };

    // Both are built whichever branch follows. Members that the text lacks take defaults: a load
    // failure without errorCode carries -1.
    const QuavAdInfo adInfo(&*map);
    const QuavErrorInfo errorInfo(&*map);
    if (name == "OnInterstitialLoadFailedEvent") {
        InvokeEvent(name, Interstitial::OnAdLoadFailed(), Delivery::Queued, errorInfo);
        return;
    }
    if (name == "OnRewardedAdLoadFailedEvent") {
        InvokeEvent(name, Rewarded::OnAdLoadFailed(), Delivery::Queued, errorInfo);
        return;
    }
    if (name == "OnRewardedAdHiddenEvent") {
        // The default is true: a text without rewardUser, or with a value not read as a bool such
        // as the number 0, still counts as rewarded, while false or "false" withholds it.
        InvokeEvent(name, Rewarded::OnAdHidden(), Delivery::Queued,
                    QuavSdkUtils::GetBoolFromDictionary(&*map, "rewardUser", true), adInfo);
        return;
    }
    // Names are compared exactly, so "onInterstitialLoadedEvent" with a small o matches no row and
    // ends in the warning.
    for (const AdEventRoute& route : kAdRoutes) {
        if (name == route.name) {
            InvokeEvent(name, route.event(), route.delivery, adInfo);
            return;
        }
    }
    QuavLogger::LogWarning("Unknown QUAV Ads event fired: " + name);
}

void QuavSdkCallbacks::ClearAllSubscribers() {
    OnSdkInitialized().Clear();
    // The loop takes the events of type AdEvent; the others have different types and are cleared
    // one by one. A new event has to be added here too, or its subscribers outlive the test that
    // added them.
    for (AdEvent* e :
         {&Interstitial::OnAdLoaded(), &Interstitial::OnAdDisplayed(), &Interstitial::OnAdClicked(),
          &Interstitial::OnAdImpression(), &Interstitial::OnAdHidden(), &Rewarded::OnAdLoaded(),
          &Rewarded::OnAdDisplayed(), &Rewarded::OnAdClicked(), &Rewarded::OnAdImpression()})
        e->Clear();
    Interstitial::OnAdLoadFailed().Clear();
    Rewarded::OnAdLoadFailed().Clear();
    Rewarded::OnAdHidden().Clear();
}

}  // namespace Zantry::QUAV
