#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace UserAuthProvider {

// The kinds of sign-in provider. Their value names are also provider ids.
enum class AuthProviderType : int32_t {
    None = 0,
    Google = 1,
    GoogleSignIn = 2,
    Apple = 3,
    AppleGameCenter = 4,
    Mock = 5,
};

// The value name ("Mock"); the number for a value without a name.
std::string ToString(AuthProviderType type);
// The kind of that value name, compared case-sensitively.
std::optional<AuthProviderType> ParseAuthProviderType(const std::string& name);

}  // namespace UserAuthProvider
