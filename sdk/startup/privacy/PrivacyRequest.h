#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Privacy {

// The privacy service's answer to a data request; it succeeded only when `success` is
// exactly "true".
struct PrivacyRequest {
    std::optional<std::string> success;
    std::optional<std::string> errorMessage;

    bool Succeeded() const { return success && *success == "true"; }
    // None when the body is empty or not a JSON object.
    static std::optional<PrivacyRequest> Parse(std::string_view body);
};

}  // namespace Zantry::Moxel::Privacy
