/*
 * Builds the memory properties for ad events from a fresh memory snapshot at each stage of an ad.
 * A show also records the process state summary and the peak resident size of its format; the
 * matching end clears that summary and uses up the stored peak to report how far it grew. The
 * stored peaks are atomics shared by the whole process, one per format.
 */
#include "sdk/analytics/performance/AdMemoryContext.h"

#include <atomic>

#include "sdk/analytics/performance/AdProcessStateSummary.h"
#include "sdk/analytics/performance/LowMemorySessionTracker.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// The peak resident size at the last show of each format; -1: no show recorded.
std::atomic<int64_t> peakAtShowMbyte[2] = {-1, -1};

std::atomic<int64_t>& PeakAtShow(AdMemoryFormat format) {
    return peakAtShowMbyte[format == AdMemoryFormat::Interstitial ? 0 : 1];
}

// Turns a context without any figure into none, so callers have a single "nothing to attach" case.
AdMemoryContext::Context NoneWhenEmpty(EventContextProperties context) {
    if (context.empty()) return std::nullopt;
    return context;
}
}  // namespace

EventContextProperties AdMemoryContext::Create(const MemorySnapshot& snapshot) {
    EventContextProperties context;
    // A negative figure means unavailable, so its key is left out, while a real 0 is kept.
    if (snapshot.AvailableMbyte >= 0) context.Set(KeyAvailable, snapshot.AvailableMbyte);
    if (snapshot.ResidentMbyte >= 0) context.Set(KeyResident, snapshot.ResidentMbyte);
    if (snapshot.PeakMbyte >= 0) context.Set(KeyPeak, snapshot.PeakMbyte);
    // Tests whether the flag is known, not whether it is true: a known false is still written.
    if (snapshot.LowMemory) context.Set(KeyLowMemory, *snapshot.LowMemory);
    return context;
}

AdMemoryContext::Context AdMemoryContext::ForTrigger() {
    if (!LowMemorySessionTracker::IsEnabled()) return std::nullopt;
    return NoneWhenEmpty(Create(LowMemorySessionTracker::ReadSnapshot()));
}

AdMemoryContext::Context AdMemoryContext::ForShown(AdMemoryFormat format,
                                                   const std::string& adNetwork) {
    if (!LowMemorySessionTracker::IsEnabled()) return std::nullopt;
    const MemorySnapshot snapshot = LowMemorySessionTracker::ReadSnapshot();
    AdProcessStateSummary::Set(format, adNetwork, snapshot.AvailableMbyte, snapshot.ResidentMbyte,
                               LowMemorySessionTracker::NowUnixMs());
    // An unknown peak is stored as -1 too, which the end treats like no show at all.
    PeakAtShow(format).store(static_cast<int64_t>(snapshot.PeakMbyte));
    return NoneWhenEmpty(Create(snapshot));
}

AdMemoryContext::Context AdMemoryContext::ForEnded(AdMemoryFormat format) {
    if (!LowMemorySessionTracker::IsEnabled()) return std::nullopt;
    AdProcessStateSummary::Clear(format);
    const MemorySnapshot snapshot = LowMemorySessionTracker::ReadSnapshot();
    // Taking the value and resetting it in one step means a second end without a new show reports
    // no growth.
    const int64_t atShow = PeakAtShow(format).exchange(-1);
    EventContextProperties context = Create(snapshot);
    const int64_t peak = snapshot.PeakMbyte;
    // Peaks of 500 at show and 640 at end give 140; an equal, lower or unknown peak gives 0, and
    // the key is then omitted.
    const int64_t growth = atShow >= 0 && peak >= 0 && peak > atShow ? peak - atShow : 0;
    if (growth >= 1) context.Set(KeyPeakDelta, static_cast<int32_t>(growth));
    return NoneWhenEmpty(std::move(context));
}

void AdMemoryContext::Internal::Reset() {
    peakAtShowMbyte[0].store(-1);
    peakAtShowMbyte[1].store(-1);
    AdProcessStateSummary::Internal::Reset();
}

}  // namespace Zantry::Moxel::Internal::Analytics
