/*
 * Stands in for the real ads tracker in tests and keeps each successful send in memory. Both
 * channels append to one list, so a test can check the order of QEL events against crash steps.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/ads/IAdsAnalyticsTracker.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// Records every send of the ad trackers in order: QEL events as "qel:<name>", crash-report
// steps as "crash:<step>".
class RecordingAdsTracker final : public IAdsAnalyticsTracker {
public:
    // One send of either kind. Crash steps leave data empty and context unset, while QEL events
    // leave params at their default.
    struct Call {
        std::string what;
        AnalyticsDictionary data;
        std::optional<EventContextProperties> context;
        CrashReport::AdEventParams params;
    };

    void Track(QelEventName eventName, const AnalyticsDictionary& data,
               const EventContextProperties* contextVariables) override {
        // Thrown before anything is recorded, so a failed send leaves no entry in calls.
        if (failTrack) throw std::runtime_error("send failed");
        Call call{"qel:" + Engine::EnumToString(eventName), data, std::nullopt, {}};
        // The context is copied because the pointer is only borrowed; null stays nullopt, which
        // differs from an empty context.
        if (contextVariables) call.context = *contextVariables;
        calls.push_back(std::move(call));
    }
    void TrackCrashLog(const std::string& eventName,
                       const CrashReport::AdEventParams& adEventParams) override {
        calls.push_back(Call{"crash:" + eventName, {}, std::nullopt, adEventParams});
    }

    std::vector<std::string> What() const {
        std::vector<std::string> out;
        for (const auto& c : calls) out.push_back(c.what);
        return out;
    }
    // The last QEL event's data.
    const Call* LastQel() const {
        // Searches from the end and skips crash steps, which often follow the QEL event. The
        // pointer goes into calls, so a later send may invalidate it.
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what.rfind("qel:", 0) == 0) return &*it;
        return nullptr;
    }

    bool failTrack = false;
    std::vector<Call> calls;
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
