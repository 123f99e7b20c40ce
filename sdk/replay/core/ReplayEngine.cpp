/*
 * Runs the recording life cycle as a state machine: Idle, Evaluating, Recording, Finalizing and
 * back to Idle. Events choose a rule and start, extend or end a recording; Tick does the work that
 * depends on time or eligibility; the remaining calls stop or confirm. State objects are replaced
 * through Set, not edited, and the returned disposition tells the owner whether to look at State()
 * again. Until the first Apply, events are queued in held_ and the state stays Idle.
 */
#include "sdk/replay/core/ReplayEngine.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/Exceptions.h"

namespace OstrimCore {

namespace {

// The static is set once, at the first call, so every later reading counts from the same instant.
const std::chrono::steady_clock::time_point& StopwatchStart() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

}  // namespace

Engine::TimeSpan ReplayEngine::StopwatchElapsed() {
    const auto elapsed = std::chrono::steady_clock::now() - StopwatchStart();
    // TimeSpan counts ticks of 100 ns, so one second, 1,000,000,000 ns, becomes 10,000,000 ticks.
    return Engine::TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
                            100);
}

ReplayEngine::ReplayEngine(EligibilityFn isEligible, ClockFn clock, RollFn roll,
                           std::shared_ptr<HeldEvents> held)
    : isEligible_(std::move(isEligible)),
      clock_(std::move(clock)),
      roll_(std::move(roll)),
      rules_(ReplayRules::Off()),
      state_(Idle::Initial()),
      held_(held ? std::move(held) : std::make_shared<HeldEvents>()) {
    // Tests the member because the parameter has already been moved from.
    if (!isEligible_)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'isEligible')");
    // Called for its side effect: the stopwatch is running by the time the first engine exists.
    StopwatchStart();
    if (!clock_) clock_ = &ReplayEngine::StopwatchElapsed;
    if (!roll_) {
        // The generator sits behind a shared pointer so that the lambda can be copied into a
        // std::function and still advance one sequence.
        auto generator = std::make_shared<std::mt19937_64>(std::random_device{}());
        roll_ = [generator] { return std::uniform_real_distribution<double>(0, 1)(*generator); };
    }
}

ReplayDisposition ReplayEngine::Set(ReplayStatePtr next) {
    state_ = std::move(next);
    return ReplayDisposition::Changed;
}

ReplayDisposition ReplayEngine::Apply(std::shared_ptr<const ReplayRules> rules) {
    rules_ = rules ? std::move(rules) : ReplayRules::Off();
    // The queue must leave held_ before the loop below, because OnEvent would otherwise put each
    // event straight back into it. Rules that are off drop the queue unplayed.
    std::shared_ptr<HeldEvents> held = std::move(held_);
    held_.reset();
    if (!rules_->Enabled()) return Stop(ReplayStopReason::ConfigDisabled);
    if (!held) return ReplayDisposition::Unchanged;
    bool changed = false;
    // OnEvent reads the clock anew, so a held event acts as if it happened now. Once one is
    // accepted, later ones find Evaluating and change nothing.
    for (const std::string& name : held->Fresh(clock_()))
        changed |= OnEvent(name) == ReplayDisposition::Changed;
    return changed ? ReplayDisposition::Changed : ReplayDisposition::Unchanged;
}

ReplayDisposition ReplayEngine::OnEvent(const std::string& eventName) {
    const Engine::TimeSpan now = clock_();
    if (held_) {
        held_->Add(eventName, now);
        return ReplayDisposition::Unchanged;
    }
    // The end event is tested first: an event that both ends and starts ends the recording.
    if (const auto* recording = state_->As<Recording>();
        recording && recording->Rule.EndEvent && *recording->Rule.EndEvent == eventName) {
        return Set(Finalizing::Stop(std::static_pointer_cast<const Recording>(state_),
                                    ReplayStopReason::EndEvent, now, FinalizeTimeout));
    }
    ReplayRule rule;
    if (!rules_->TryGetRule(eventName, rule)) return ReplayDisposition::Unchanged;
    if (const auto* idle = state_->As<Idle>()) {
        const double draw = roll_();
        // The comparison is strict, so rate 0 never passes and rate 1 passes for any draw in [0,
        // 1). A NaN or out-of-range draw counts as sampled out.
        if (std::isfinite(draw) && draw >= 0 && draw < 1 && draw < rule.SamplingRate)
            return Set(Evaluating::Accept(*idle, std::move(rule)));
        return Set(Idle::SampledOut(*idle));
    }
    if (const auto* recording = state_->As<Recording>()) {
        // Refusing a hit does not end the recording; that is left to Tick, an end event or Stop.
        if (now >= recording->Until || recording->Hits.size() >= Recording::MaxHits)
            return ReplayDisposition::Unchanged;
        return Set(recording->WithHit(rule, now));
    }
    return ReplayDisposition::Unchanged;
}

ReplayDisposition ReplayEngine::Tick() {
    const Engine::TimeSpan now = clock_();
    if (const auto* evaluating = state_->As<Evaluating>()) {
        const EligibilityResult eligible = isEligible_();
        if (eligible.Allowed)
            return Set(Recording::Admit(*evaluating, ReplayId{++lastReplayNumber_}, now));
        return Set(Idle::Skipped(*evaluating, eligible.Reason.value_or("")));
    }
    if (const auto* recording = state_->As<Recording>()) {
        auto self = std::static_pointer_cast<const Recording>(state_);
        // Time is tested before eligibility, so a recording that has run its full window reports
        // Duration even if the device has just become ineligible.
        if (now >= recording->Until)
            return Set(Finalizing::Stop(self, ReplayStopReason::Duration, now, FinalizeTimeout));
        const EligibilityResult eligible = isEligible_();
        if (eligible.Allowed) return ReplayDisposition::Unchanged;
        return Set(
            Finalizing::Ineligible(self, eligible.Reason.value_or(""), now, FinalizeTimeout));
    }
    if (const auto* finalizing = state_->As<Finalizing>()) {
        // A capture that never reports back cannot block the engine: the deadline returns it to
        // Idle.
        if (now >= finalizing->Deadline) return Set(Idle::After(*finalizing));
        return ReplayDisposition::Unchanged;
    }
    return ReplayDisposition::Unchanged;
}

ReplayDisposition ReplayEngine::Stop(ReplayStopReason reason) {
    // Nothing has been recorded yet, so there is nothing to finalize and the reason is not kept.
    if (const auto* evaluating = state_->As<Evaluating>()) return Set(Idle::After(*evaluating));
    if (state_->As<Recording>())
        return Set(Finalizing::Stop(std::static_pointer_cast<const Recording>(state_), reason,
                                    clock_(), FinalizeTimeout));
    return ReplayDisposition::Unchanged;
}

ReplayDisposition ReplayEngine::Background() {
    // Empties the queue but keeps it, so events that arrive later are still held until the first
    // Apply.
    if (held_) held_->Clear();
    return Stop(ReplayStopReason::Background);
}

ReplayDisposition ReplayEngine::Disable() {
    rules_ = ReplayRules::Off();
    if (held_) held_->Clear();
    return Stop(ReplayStopReason::Disabled);
}

ReplayDisposition ReplayEngine::CaptureEnded(ReplayId id) {
    const auto* finalizing = state_->As<Finalizing>();
    // A late report for an earlier replay must not close the current one, hence the id check.
    if (!finalizing || !(finalizing->Replay->Id == id)) return ReplayDisposition::Rejected;
    return Set(Idle::After(*finalizing));
}

}  // namespace OstrimCore
