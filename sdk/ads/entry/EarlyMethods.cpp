#include "sdk/ads/entry/EarlyMethods.h"

#include "sdk/ads/entry/SafeInvoker.h"

namespace Zantry::Moxel::Internal::Ads::Utilities {

void EarlyMethods::Add(std::function<void()> action, std::string name) {
    _actionsToTrigger.push_back({std::move(name), std::move(action)});
}

void EarlyMethods::TriggerActions() {
    // Taken out first: a replayed call that queues again must not run in this pass.
    const std::vector<Action> actions = std::move(_actionsToTrigger);
    _actionsToTrigger.clear();
    SafeInvoker::Invoke(
        actions,
        [](const Action& action) {
            if (action.call) action.call();
        },
        "TriggerActions",
        std::function<std::string(const Action&)>([](const Action& a) { return a.name; }));
}

}  // namespace Zantry::Moxel::Internal::Ads::Utilities
