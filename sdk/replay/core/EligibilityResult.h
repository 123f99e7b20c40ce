#pragma once

#include <optional>
#include <string>

namespace OstrimCore {

// Whether recording may go on; a refusal says why, in English.
struct EligibilityResult {
    bool Allowed = true;
    std::optional<std::string> Reason;

    static EligibilityResult Allow();
    // An empty reason is an argument error.
    static EligibilityResult Deny(const std::string& reason);
};

}  // namespace OstrimCore
