#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "sdk/analytics/ads/IAdsAnalyticsTracker.h"

namespace Zantry::Moxel::Internal::Analytics {

// One tracker over one ad event hub: subscribes when built, unsubscribes on Dispose. Every
// handler guards its own work, so a failing send never throws into the raiser.
class BaseAdsAnalytics {
public:
    explicit BaseAdsAnalytics(std::shared_ptr<IAdsAnalyticsTracker> tracker)
        : _tracker(std::move(tracker)) {}
    BaseAdsAnalytics(const BaseAdsAnalytics&) = delete;
    BaseAdsAnalytics& operator=(const BaseAdsAnalytics&) = delete;
    virtual ~BaseAdsAnalytics() = default;

    // Removes every handler from the hub; a second call changes nothing.
    virtual void Dispose() = 0;

protected:
    IAdsAnalyticsTracker& Tracker() const { return *_tracker; }

    template <class Owner, class... Args>
    static void Subscribe(Engine::Event<Args...>& event, Owner* owner,
                          void (Owner::*handler)(Args...)) {
        event.Add(Engine::Delegate<void(Args...)>::Bind(owner, handler));
    }
    template <class Owner, class... Args>
    static void Unsubscribe(Engine::Event<Args...>& event, Owner* owner,
                            void (Owner::*handler)(Args...)) {
        event.Remove(Engine::Delegate<void(Args...)>::Bind(owner, handler));
    }

    void Send(QelEventName eventName, const AnalyticsDictionary& data,
              const std::optional<EventContextProperties>& context = std::nullopt) const {
        Tracker().Track(eventName, data, context ? &*context : nullptr);
    }
    // The crash-report ad step of a record; sent after the record's QEL event.
    template <class Record>
    void CrashLog(const std::string& step, const Record& info) const {
        Tracker().TrackCrashLog(step, CrashReport::AdEventParams::FromAnalyticsInfo(info));
    }

    // Runs one handler's work; a failure is logged with the step's name and goes no further.
    template <class Work>
    void Guarded(const char* step, Work&& work) const {
        try {
            work();
        } catch (const std::exception& e) {
            ReportFailure(step, &e);
        } catch (...) {
            ReportFailure(step, nullptr);
        }
    }

private:
    static void ReportFailure(const char* step, const std::exception* error);

    std::shared_ptr<IAdsAnalyticsTracker> _tracker;
};

}  // namespace Zantry::Moxel::Internal::Analytics
