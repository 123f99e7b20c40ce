#include "sdk/replay/core/ReplayState.h"

namespace OstrimCore {

std::shared_ptr<const Idle> Idle::Initial() {
    static const auto* initial = new std::shared_ptr<const Idle>(std::make_shared<const Idle>());
    return *initial;
}

std::shared_ptr<const Idle> Idle::SampledOut(const Idle&) {
    return std::make_shared<const Idle>("sampled out");
}

std::shared_ptr<const Idle> Idle::Skipped(const Evaluating&, std::string reason) {
    return std::make_shared<const Idle>(std::move(reason));
}

std::shared_ptr<const Idle> Idle::After(const Evaluating&) {
    return Initial();
}
std::shared_ptr<const Idle> Idle::After(const Finalizing&) {
    return Initial();
}

std::shared_ptr<const Evaluating> Evaluating::Accept(const Idle&, ReplayRule rule) {
    return std::make_shared<const Evaluating>(std::move(rule));
}

std::shared_ptr<const Recording> Recording::Admit(const Evaluating& from, ReplayId id,
                                                  Engine::TimeSpan now) {
    std::vector<ReplayTriggerHit> hits{{from.Rule.Id, from.Rule.StartEvent, Engine::TimeSpan()}};
    return std::make_shared<const Recording>(id, from.Rule, now, now + from.Rule.Window,
                                             std::move(hits));
}

std::shared_ptr<const Recording> Recording::WithHit(const ReplayRule& rule,
                                                    Engine::TimeSpan now) const {
    std::vector<ReplayTriggerHit> hits = Hits;
    hits.push_back({rule.Id, rule.StartEvent, now - StartedAt});
    return std::make_shared<const Recording>(Id, Rule, StartedAt, Until, std::move(hits));
}

std::shared_ptr<const Finalizing> Finalizing::Stop(std::shared_ptr<const Recording> recording,
                                                   ReplayStopReason reason, Engine::TimeSpan now,
                                                   Engine::TimeSpan timeout) {
    return std::make_shared<const Finalizing>(std::move(recording), reason, now, now + timeout);
}

std::shared_ptr<const Finalizing> Finalizing::Ineligible(std::shared_ptr<const Recording> recording,
                                                         std::string reason, Engine::TimeSpan now,
                                                         Engine::TimeSpan timeout) {
    return std::make_shared<const Finalizing>(std::move(recording), ReplayStopReason::Ineligible,
                                              std::move(reason), now, now + timeout);
}

}  // namespace OstrimCore
