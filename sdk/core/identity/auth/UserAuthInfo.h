#pragma once

#include <optional>
#include <string>

namespace UserAuthProvider {

// A signed-in user.
struct UserAuthInfo {
    std::string UserId;
    std::string Token;
    bool operator==(const UserAuthInfo&) const = default;
};

// The outcome of a sign-in: the user on success, the reason on failure.
struct UserAuthInfoResult {
    bool Success = false;
    std::optional<::UserAuthProvider::UserAuthInfo> UserAuthInfo;
    std::optional<std::string> Error;

    static UserAuthInfoResult Succeeded(::UserAuthProvider::UserAuthInfo info) {
        return {true, std::move(info), std::nullopt};
    }
    static UserAuthInfoResult Failed(std::string error) {
        return {false, std::nullopt, std::move(error)};
    }
};

}  // namespace UserAuthProvider
