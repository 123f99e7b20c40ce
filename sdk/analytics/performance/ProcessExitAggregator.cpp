/*
 * Condenses exit records into one report and flattens that report into event properties. Aggregate
 * makes a single pass: it drops exits the watermark covers, splits the rest into foreground and
 * background by importance, and feeds the counters and histograms. Payload writes the counts first
 * and the details of the newest foreground exit last, leaving out optional keys whose value is
 * unknown.
 */
#include "sdk/analytics/performance/ProcessExitAggregator.h"

#include <algorithm>

#include "sdk/analytics/performance/AdProcessStateSummary.h"

namespace Zantry::Moxel::Internal::Analytics {

void ExitReasonHistogram::Count(int32_t reason) {
    for (auto& [r, n] : entries_)
        if (r == reason) {
            ++n;
            return;
        }
    entries_.emplace_back(reason, 1);
}

std::string ExitReasonHistogram::ToText() const {
    std::string text;
    for (const auto& [reason, count] : entries_) {
        if (!text.empty()) text += ' ';
        text += std::to_string(reason) + ':' + std::to_string(count);
    }
    return text;
}

bool ProcessExitAggregator::IsForeground(int32_t importance) {
    // The lower bound keeps out 0, which is also the importance of a record where none was set.
    return importance >= 1 && importance <= ImportanceForeground;
}

ProcessExitReport ProcessExitAggregator::Aggregate(const std::vector<ProcessExitRecord>& records,
                                                   int64_t watermarkMs) {
    ProcessExitReport report;
    report.NewestTimestampMs = watermarkMs;
    for (const ProcessExitRecord& r : records) {
        // The bound is inclusive: with a watermark of 1000 an exit at 1000 is old and one at 1001
        // is new.
        if (r.TimestampMs <= watermarkMs) continue;
        // Updated before the foreground split, so background exits move the watermark too.
        report.NewestTimestampMs = std::max(report.NewestTimestampMs, r.TimestampMs);
        ++report.NewRecordCount;
        report.ReasonHistogram.Count(r.Reason);
        const bool foreground = IsForeground(r.Importance);
        (foreground ? report.ForegroundReasonHistogram : report.BackgroundReasonHistogram)
            .Count(r.Reason);
        if (!foreground) {
            if (r.Reason == ReasonLowMemory) ++report.BackgroundLowMemoryKills;
            continue;
        }
        if (r.Reason == ReasonLowMemory) {
            ++report.ForegroundLowMemoryKills;
            if (AdProcessStateSummary::TryDecode(r.StateSummary))
                ++report.ForegroundLowMemoryKillsDuringAd;
            // A PSS of 0 means unknown and must not replace the initial -1.
            if (r.PssKb > 0 && r.PssKb > report.ForegroundLowMemoryPssMaxKb)
                report.ForegroundLowMemoryPssMaxKb = r.PssKb;
        } else if (r.Reason == ReasonAnr) {
            ++report.ForegroundAnrKills;
        }
        // Records may come in any order, so timestamps decide; of two foreground exits with the
        // same timestamp the first one seen stays.
        if (!report.HasForegroundExit || r.TimestampMs > report.LastForegroundExit.TimestampMs) {
            report.LastForegroundExit = r;
            report.HasForegroundExit = true;
        }
    }
    return report;
}

EventContextProperties ProcessExitAggregator::Payload(const ProcessExitReport& report) {
    EventContextProperties p;
    p.Set("exits_total", report.NewRecordCount);
    p.Set("fg_lmk", report.ForegroundLowMemoryKills);
    p.Set("fg_lmk_ad", report.ForegroundLowMemoryKillsDuringAd);
    p.Set("bg_lmk", report.BackgroundLowMemoryKills);
    p.Set("fg_anr", report.ForegroundAnrKills);
    p.Set("reason_hist", report.ReasonHistogram.ToText());
    if (!report.ForegroundReasonHistogram.empty())
        p.Set("fg_reason_hist", report.ForegroundReasonHistogram.ToText());
    if (!report.BackgroundReasonHistogram.empty())
        p.Set("bg_reason_hist", report.BackgroundReasonHistogram.ToText());
    if (report.ForegroundLowMemoryPssMaxKb > 0)
        p.Set("pss_max_fg_kb", report.ForegroundLowMemoryPssMaxKb);
    if (!report.HasForegroundExit) return p;

    const ProcessExitRecord& last = report.LastForegroundExit;
    p.Set("last_fg_reason", last.Reason);
    p.Set("last_fg_status", last.Status);
    p.Set("last_fg_importance", last.Importance);
    if (last.PssKb > 0) p.Set("last_fg_pss_kb", last.PssKb);
    if (last.RssKb > 0) p.Set("last_fg_rss_kb", last.RssKb);
    const auto ad = AdProcessStateSummary::TryDecode(last.StateSummary);
    p.Set("last_fg_ad", ad.has_value());
    // Without a decodable summary the remaining keys would have no source, so last_fg_ad is then
    // the final key.
    if (!ad) return p;
    p.Set("last_fg_ad_type", ad->AdType);
    if (!ad->AdNetwork.empty()) p.Set("last_fg_ad_network", ad->AdNetwork);
    if (ad->AvailableMbyte >= 0) p.Set("last_fg_ad_mem_avail_mb", ad->AvailableMbyte);
    if (ad->ResidentMbyte >= 0) p.Set("last_fg_ad_mem_rss_mb", ad->ResidentMbyte);
    // A show time later than the exit would give a negative age, so the key is left out. An exit
    // at 5500 with a show at 4000 gives 1500.
    if (ad->ShownAtMs >= 0 && last.TimestampMs >= ad->ShownAtMs)
        p.Set("last_fg_ad_age_ms", last.TimestampMs - ad->ShownAtMs);
    return p;
}

}  // namespace Zantry::Moxel::Internal::Analytics
