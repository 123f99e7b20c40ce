#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Zantry::Moxel::Internal::Analytics {

// Checks the deep-link settings' domains and app scheme; the running SDK does not use it.
struct AdjustDeepLinkNames {
    // Each accepted domain once, in first-seen order; each rejected one adds
    // "'raw' (reason)" to `rejected` when given.
    static std::vector<std::string> NormalizeDomains(const std::vector<std::string>* rawDomains,
                                                     std::vector<std::string>* rejected);
    // None for a blank entry (no reason) or a rejected one (with its reason).
    static std::optional<std::string> NormalizeDomain(const std::string& raw, std::string& reason);
    static std::optional<std::string> NormalizeUrlScheme(const std::string& raw,
                                                         std::string& reason);
    static std::string ToAndroidUriScheme(const std::string& scheme);
};

}  // namespace Zantry::Moxel::Internal::Analytics
