/*
 * Builds a lookup from start event to rule out of the configured triggers, bounding each by the
 * global limits. The constructor does all the work, and lookups only copy a rule out.
 */
#include "sdk/replay/core/ReplayRules.h"

#include <algorithm>
#include <cmath>

#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

ReplayRules::ReplayRules(double samplingRate, int maxDurationSeconds,
                         const std::vector<ReplayTrigger>& triggers)
    : enabled_(true) {
    const double globalRate = Unit(samplingRate);
    // Keeps the cap within 1 to 1800 s: 0 becomes 1 and 5000 becomes 1800.
    const int cap = std::max(1, std::min(maxDurationSeconds, MaxWindowSeconds));
    for (const ReplayTrigger& trigger : triggers) {
        if (ReplayText::IsBlank(trigger.StartEvent) || trigger.Duration <= 0) continue;
        // The first trigger of a start event wins.
        if (rules_.count(trigger.StartEvent)) continue;
        ReplayRule rule;
        rule.Id = trigger.Id;
        rule.StartEvent = trigger.StartEvent;
        rule.EndEvent = trigger.EndEvent;
        rule.Window = Engine::TimeSpan::FromSeconds(std::min(trigger.Duration, cap));
        // The lower rate wins, they are not multiplied: 0.5 under a global 0.2 gives 0.2.
        rule.SamplingRate = std::min(Unit(trigger.SamplingRate), globalRate);
        rules_.emplace(rule.StartEvent, std::move(rule));
    }
}

std::shared_ptr<const ReplayRules> ReplayRules::Off() {
    // Never deleted, so it stays valid during static destruction.
    static const auto* off = new std::shared_ptr<const ReplayRules>(new ReplayRules());
    return *off;
}

double ReplayRules::Unit(double rate) {
    if (std::isnan(rate) || rate < 0) return 0;
    if (rate > 1) return 1;
    return rate;
}

bool ReplayRules::TryGetRule(std::string_view eventName, ReplayRule& rule) const {
    const auto it = rules_.find(eventName);
    // On a miss the caller's rule is left unchanged.
    if (it == rules_.end()) return false;
    rule = it->second;
    return true;
}

}  // namespace OstrimCore
