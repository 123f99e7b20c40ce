/*
 * Connects the low-memory tracker, the frame counter, the ad trackers and the crash context to the
 * SDK host by putting lambdas into their binding slots. The lambdas capture nothing and go through
 * static calls, so a value is looked up when the slot is called, not when it is bound. The first
 * binding of a slot wins: a repeated call changes no filled slot, and an override has to be set
 * beforehand.
 */
#include "sdk/startup/MemoryTelemetryBindings.h"

#include <optional>
#include <string>

#include "engine/storage/RegisterType.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/performance/AdMemoryContext.h"
#include "sdk/analytics/performance/FrameCounterService.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"
#include "sdk/analytics/performance/PerformanceMetricsConfig.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/crash/CrashReportContext.h"

namespace Zantry::Moxel {

namespace {
using Internal::Analytics::AdMemoryContext;
using Internal::Analytics::AdMemoryFormat;
using Internal::Analytics::AdsAnalyticsBindings;
using Internal::Analytics::AnalyticsBindings;
using Internal::Analytics::FrameCounterService;
using Internal::Analytics::ImpressionAdUnitFormat;
using Internal::Analytics::LowMemorySessionTracker;
using Internal::Analytics::LowMemoryTrackerConfiguration;
using Internal::Analytics::PerformanceMetricsConfig;

// Relies on an empty slot converting to false. The value is moved in only in that case; a filled
// slot is left untouched.
template <class F, class V>
void Fill(F& binding, V&& value) {
    if (!binding) binding = std::forward<V>(value);
}

// Memory contexts exist for two formats only. RewardedVideo maps to Rewarded, and a format other
// than these two gives an empty result, which callers must check before dereferencing.
std::optional<AdMemoryFormat> MemoryFormat(ImpressionAdUnitFormat format) {
    switch (format) {
        case ImpressionAdUnitFormat::Interstitial:
            return AdMemoryFormat::Interstitial;
        case ImpressionAdUnitFormat::RewardedVideo:
            return AdMemoryFormat::Rewarded;
        default:
            return std::nullopt;
    }
}
}  // namespace

void BindMemoryTelemetry() {
    // Registered at bind time, so the type is known before the reader bound below can ask for an
    // item of it.
    Engine::RegisterType<LowMemoryTrackerConfiguration>();
    auto& sources = LowMemorySessionTracker::Bindings();
    // Asks for the item on every call and keeps no copy, so a configuration that arrives after
    // binding can still be picked up.
    Fill(sources.readConfiguration,
         [] { return ZantryMoxel::GetItemOrDefault<LowMemoryTrackerConfiguration>(); });
    Fill(sources.setCustomData, [](const std::string& key, const std::string& value) {
        ZantryMoxel::SetCrashReportingCustomData(key, value);
    });
    // Start and stop are bound as a pair to the same host: the handle returned here is what
    // killCoroutine later receives. If only one of them is overridden, handles from one owner
    // reach the other.
    Fill(sources.invokeCoroutine, [](Engine::Routine routine) {
        return ZantryMoxelBehaviour::InvokeCoroutine(std::move(routine));
    });
    Fill(sources.killCoroutine, [](const std::shared_ptr<Engine::Coroutine>& handle) {
        ZantryMoxelBehaviour::KillCoroutine(handle);
    });

    // The performance samples: their remote settings and the host's frames and pauses.
    Engine::RegisterType<PerformanceMetricsConfig>();
    Fill(AnalyticsBindings::Get().readPerformanceMetricsConfig,
         [] { return ZantryMoxel::GetItemOrDefault<PerformanceMetricsConfig>(); });
    auto& frames = FrameCounterService::Bindings();
    Fill(frames.invokeCoroutine, [](Engine::Routine routine) {
        return ZantryMoxelBehaviour::InvokeCoroutine(std::move(routine));
    });
    Fill(frames.killCoroutine, [](const std::shared_ptr<Engine::Coroutine>& handle) {
        ZantryMoxelBehaviour::KillCoroutine(handle);
    });
    // The return type is spelled out because a lambda would otherwise deduce a plain value.
    // Subscribers need the host's own event, not a copy that is never raised.
    Fill(frames.applicationPauseEvent,
         []() -> Engine::Event<bool>& { return ZantryMoxelBehaviour::OnApplicationPauseEvent(); });

    auto& ads = AdsAnalyticsBindings::Get();
    // The format only picks the capture label: Interstitial gives "fs_trigger" and anything else
    // gives "rv_trigger". Unlike the two bindings below, this one does not filter by format.
    Fill(ads.memoryContextForTrigger,
         [](ImpressionAdUnitFormat format) -> AdsAnalyticsBindings::MemoryContext {
             // The memory status of the moment goes out before the trigger's own context.
             LowMemorySessionTracker::Capture(
                 format == ImpressionAdUnitFormat::Interstitial ? "fs_trigger" : "rv_trigger");
             return AdMemoryContext::ForTrigger();
         });
    Fill(ads.memoryContextForShown,
         [](ImpressionAdUnitFormat format,
            const std::string& adNetwork) -> AdsAnalyticsBindings::MemoryContext {
             // A format without a memory counterpart ends here with no context. For RewardedVideo
             // the call goes on as ForShown(Rewarded, adNetwork).
             const auto memoryFormat = MemoryFormat(format);
             if (!memoryFormat) return std::nullopt;
             return AdMemoryContext::ForShown(*memoryFormat, adNetwork);
         });
    Fill(ads.memoryContextForEnded,
         [](ImpressionAdUnitFormat format) -> AdsAnalyticsBindings::MemoryContext {
             // Uses the same mapping as the shown binding, so a format that got no context when
             // shown gets none when it ends.
             const auto memoryFormat = MemoryFormat(format);
             if (!memoryFormat) return std::nullopt;
             return AdMemoryContext::ForEnded(*memoryFormat);
         });

    Fill(CrashReport::CrashReportContext::Get().refreshLowMemoryCrashKeys,
         [] { LowMemorySessionTracker::RefreshCrashKeys(); });
}

}  // namespace Zantry::Moxel
