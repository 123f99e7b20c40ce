#include "sdk/replay/core/EligibilityResult.h"

#include "engine/core/Exceptions.h"

namespace OstrimCore {

EligibilityResult EligibilityResult::Allow() {
    return {true, std::nullopt};
}

EligibilityResult EligibilityResult::Deny(const std::string& reason) {
    if (reason.empty())
        throw Engine::ArgumentException("A denial needs a reason. (Parameter 'reason')");
    return {false, reason};
}

}  // namespace OstrimCore
