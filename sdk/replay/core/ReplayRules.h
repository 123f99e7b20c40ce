#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/TimeSpan.h"
#include "sdk/replay/core/ReplayConfig.h"

namespace OstrimCore {

// One trigger as the engine uses it.
struct ReplayRule {
    std::string Id;  // "" when the trigger has none
    std::string StartEvent;
    std::optional<std::string> EndEvent;
    Engine::TimeSpan Window;
    double SamplingRate = 0;
};

// The triggers keyed by their start event (exact, case-sensitive).
class ReplayRules {
public:
    static constexpr int MaxWindowSeconds = 1800;

    ReplayRules(double samplingRate, int maxDurationSeconds,
                const std::vector<ReplayTrigger>& triggers);

    // Empty and not enabled.
    static std::shared_ptr<const ReplayRules> Off();

    // 0..1; not a number or below 0 gives 0.
    static double Unit(double rate);

    bool Enabled() const { return enabled_; }
    bool TryGetRule(std::string_view eventName, ReplayRule& rule) const;
    size_t Count() const { return rules_.size(); }

private:
    ReplayRules() = default;
    std::map<std::string, ReplayRule, std::less<>> rules_;
    bool enabled_ = false;
};

}  // namespace OstrimCore
