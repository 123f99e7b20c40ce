#pragma once

#include "sdk/core/identity/auth/IUserAuthProvider.h"

namespace UserAuthProvider {

// The primary provider when no other exists: every sign-in answers that authentication is
// not available.
class NullUserAuthProvider final : public IUserAuthProvider {
public:
    std::string ProviderId() const override { return "None"; }
    bool IsAuthenticated() const override { return false; }
    ::Engine::Task<UserAuthInfoResult> AuthenticateAsync(
        ::Engine::CancellationToken cancellation) override;
    std::optional<UserAuthInfo> GetCachedUserAuthInfo() const override { return std::nullopt; }
    std::optional<std::string> GetCachedUserId() const override { return std::nullopt; }
    std::optional<std::string> GetCachedToken() const override { return std::nullopt; }
};

}  // namespace UserAuthProvider
