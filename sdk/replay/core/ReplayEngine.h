#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/storage/TimeSpan.h"
#include "sdk/replay/core/EligibilityResult.h"
#include "sdk/replay/core/HeldEvents.h"
#include "sdk/replay/core/ReplayRules.h"
#include "sdk/replay/core/ReplayState.h"

namespace OstrimCore {

// Decides when a replay records. A pure state machine on the main thread: no I/O, no
// threads; its owner feeds it events, ticks and lifecycle calls and acts on State().
class ReplayEngine {
public:
    using EligibilityFn = std::function<EligibilityResult()>;
    using ClockFn = std::function<Engine::TimeSpan()>;
    using RollFn = std::function<double()>;

    static constexpr Engine::TimeSpan FinalizeTimeout = Engine::TimeSpan(0, 0, 10);

    // isEligible is required. No clock: the process-wide stopwatch; no roll: a uniform
    // draw in [0, 1); no held queue: a new empty one.
    explicit ReplayEngine(EligibilityFn isEligible, ClockFn clock = {}, RollFn roll = {},
                          std::shared_ptr<HeldEvents> held = {});

    const ReplayStatePtr& State() const { return state_; }
    const std::shared_ptr<const ReplayRules>& Rules() const { return rules_; }
    bool IsHolding() const { return held_ != nullptr; }

    // Null means ReplayRules::Off().
    ReplayDisposition Apply(std::shared_ptr<const ReplayRules> rules);
    ReplayDisposition OnEvent(const std::string& eventName);
    ReplayDisposition Tick();
    ReplayDisposition Background();
    ReplayDisposition Disable();
    ReplayDisposition CaptureEnded(ReplayId id);
    ReplayDisposition Stop(ReplayStopReason reason);

    // Elapsed time of the process-wide stopwatch, started at its first use.
    static Engine::TimeSpan StopwatchElapsed();

private:
    ReplayDisposition Set(ReplayStatePtr next);

    EligibilityFn isEligible_;
    ClockFn clock_;
    RollFn roll_;
    std::shared_ptr<const ReplayRules> rules_;
    ReplayStatePtr state_;
    int64_t lastReplayNumber_ = 0;
    std::shared_ptr<HeldEvents> held_;  // present until the first Apply
};

}  // namespace OstrimCore
