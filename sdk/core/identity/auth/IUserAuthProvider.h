#pragma once

#include <optional>
#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/identity/auth/UserAuthInfo.h"

namespace UserAuthProvider {

// A way of signing the player in. Sign-in failures are results, not errors.
class IUserAuthProvider {
public:
    virtual ~IUserAuthProvider() = default;

    virtual std::string ProviderId() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual ::Engine::Task<UserAuthInfoResult> AuthenticateAsync(
        ::Engine::CancellationToken cancellation) = 0;
    // The cached user when signed in, else "No session to restore.".
    virtual ::Engine::Task<UserAuthInfoResult> TryRestoreSessionAsync(
        ::Engine::CancellationToken cancellation);
    virtual std::optional<UserAuthInfo> GetCachedUserAuthInfo() const = 0;
    virtual std::optional<std::string> GetCachedUserId() const = 0;
    virtual std::optional<std::string> GetCachedToken() const = 0;
    virtual void ClearCache() {}
};

}  // namespace UserAuthProvider
