#include "sdk/core/identity/auth/AuthProviderType.h"

#include <array>
#include <utility>

namespace UserAuthProvider {

namespace {
constexpr std::array<std::pair<AuthProviderType, const char*>, 6> kNames{{
    {AuthProviderType::None, "None"},
    {AuthProviderType::Google, "Google"},
    {AuthProviderType::GoogleSignIn, "GoogleSignIn"},
    {AuthProviderType::Apple, "Apple"},
    {AuthProviderType::AppleGameCenter, "AppleGameCenter"},
    {AuthProviderType::Mock, "Mock"},
}};
}  // namespace

std::string ToString(AuthProviderType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return std::to_string(static_cast<int32_t>(type));
}

std::optional<AuthProviderType> ParseAuthProviderType(const std::string& name) {
    for (const auto& [value, text] : kNames)
        if (name == text) return value;
    return std::nullopt;
}

}  // namespace UserAuthProvider
