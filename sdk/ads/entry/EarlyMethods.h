#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Ads::Utilities {

// Calls made before the ads manager exists, replayed in call order once it has started.
class EarlyMethods {
public:
    // `name` names the call in the log line of a replay that throws.
    void Add(std::function<void()> action, std::string name = "early call");
    // Runs every queued action once, in order, each in its own guard, then empties the list.
    void TriggerActions();
    size_t Count() const { return _actionsToTrigger.size(); }
    void Clear() { _actionsToTrigger.clear(); }

private:
    struct Action {
        std::string name;
        std::function<void()> call;
    };
    std::vector<Action> _actionsToTrigger;
};

}  // namespace Zantry::Moxel::Internal::Ads::Utilities
