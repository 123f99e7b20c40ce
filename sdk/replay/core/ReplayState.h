#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TimeSpan.h"
#include "sdk/replay/core/ReplayRules.h"

namespace OstrimCore {

struct ReplayId {
    int64_t Value = 0;
    bool operator==(const ReplayId&) const = default;
    std::string ToString() const { return "#" + std::to_string(Value); }
};

struct ReplayTriggerHit {
    std::string RuleId;
    std::string EventName;
    Engine::TimeSpan Offset;  // from the start of the recording
};

enum class ReplayStopReason {
    Duration = 0,
    EndEvent = 1,
    Background = 2,
    Disabled = 3,
    ConfigDisabled = 4,
    Ineligible = 5
};

enum class ReplayDisposition { Changed = 0, Unchanged = 1, Rejected = 2 };

enum class ReplayStateKind { Idle, Evaluating, Recording, Finalizing };

class ReplayState;
using ReplayStatePtr = std::shared_ptr<const ReplayState>;

// Immutable: every transition builds a new state.
class ReplayState {
public:
    virtual ~ReplayState() = default;
    virtual ReplayStateKind Kind() const = 0;
    template <class T>
    const T* As() const {
        return Kind() == T::StateKind ? static_cast<const T*>(this) : nullptr;
    }
};

class Evaluating;
class Finalizing;

class Idle final : public ReplayState {
public:
    static constexpr ReplayStateKind StateKind = ReplayStateKind::Idle;
    Idle() = default;
    explicit Idle(std::string skipReason) : SkipReason(std::move(skipReason)) {}
    ReplayStateKind Kind() const override { return StateKind; }

    const std::optional<std::string> SkipReason;

    static std::shared_ptr<const Idle> Initial();
    static std::shared_ptr<const Idle> SampledOut(const Idle& from);
    static std::shared_ptr<const Idle> Skipped(const Evaluating& from, std::string reason);
    static std::shared_ptr<const Idle> After(const Evaluating& from);
    static std::shared_ptr<const Idle> After(const Finalizing& from);
};

class Evaluating final : public ReplayState {
public:
    static constexpr ReplayStateKind StateKind = ReplayStateKind::Evaluating;
    explicit Evaluating(ReplayRule rule) : Rule(std::move(rule)) {}
    ReplayStateKind Kind() const override { return StateKind; }

    const ReplayRule Rule;
    const std::string& Trigger() const { return Rule.StartEvent; }
    Engine::TimeSpan Window() const { return Rule.Window; }

    static std::shared_ptr<const Evaluating> Accept(const Idle& from, ReplayRule rule);
};

class Recording final : public ReplayState {
public:
    static constexpr ReplayStateKind StateKind = ReplayStateKind::Recording;
    static constexpr size_t MaxHits = 100;

    Recording(ReplayId id, ReplayRule rule, Engine::TimeSpan startedAt, Engine::TimeSpan until,
              std::vector<ReplayTriggerHit> hits)
        : Id(id),
          Rule(std::move(rule)),
          StartedAt(startedAt),
          Until(until),
          Hits(std::move(hits)) {}
    ReplayStateKind Kind() const override { return StateKind; }

    const ReplayId Id;
    const ReplayRule Rule;
    const Engine::TimeSpan StartedAt;
    const Engine::TimeSpan Until;
    const std::vector<ReplayTriggerHit> Hits;

    static std::shared_ptr<const Recording> Admit(const Evaluating& from, ReplayId id,
                                                  Engine::TimeSpan now);
    // Same id, rule, start and end; one more hit.
    std::shared_ptr<const Recording> WithHit(const ReplayRule& rule, Engine::TimeSpan now) const;
};

class Finalizing final : public ReplayState {
public:
    static constexpr ReplayStateKind StateKind = ReplayStateKind::Finalizing;
    Finalizing(std::shared_ptr<const Recording> replay, ReplayStopReason reason,
               Engine::TimeSpan stoppedAt, Engine::TimeSpan deadline)
        : Replay(std::move(replay)), Reason(reason), StoppedAt(stoppedAt), Deadline(deadline) {}
    Finalizing(std::shared_ptr<const Recording> replay, ReplayStopReason reason, std::string detail,
               Engine::TimeSpan stoppedAt, Engine::TimeSpan deadline)
        : Replay(std::move(replay)),
          Reason(reason),
          Detail(std::move(detail)),
          StoppedAt(stoppedAt),
          Deadline(deadline) {}
    ReplayStateKind Kind() const override { return StateKind; }

    const std::shared_ptr<const Recording> Replay;
    const ReplayStopReason Reason;
    const std::optional<std::string> Detail;
    const Engine::TimeSpan StoppedAt;
    const Engine::TimeSpan Deadline;

    static std::shared_ptr<const Finalizing> Stop(std::shared_ptr<const Recording> recording,
                                                  ReplayStopReason reason, Engine::TimeSpan now,
                                                  Engine::TimeSpan timeout);
    static std::shared_ptr<const Finalizing> Ineligible(std::shared_ptr<const Recording> recording,
                                                        std::string reason, Engine::TimeSpan now,
                                                        Engine::TimeSpan timeout);
};

}  // namespace OstrimCore
