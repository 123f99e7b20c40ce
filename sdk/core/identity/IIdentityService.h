/*
 * Declares the identity contract and supplies defaults for the parts an implementation may leave
 * out. Calls that name a provider step down by default: the enum overloads convert to a string id,
 * and the string overloads of the async calls drop the id and use the overload without a provider.
 * An implementation with a single sign-in path therefore only has to supply the pure virtual
 * methods. A class that overrides one overload hides its namesakes from callers using the derived
 * type, unless it brings them in with a using-declaration.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/identity/auth/AuthProviderType.h"
#include "sdk/core/identity/auth/IUserAuthProvider.h"
#include "sdk/core/identity/auth/UserAuthInfo.h"

namespace Zantry::Identity {

// Who the player and the installation are: the sticky device id, the legacy sticky id,
// the installation, non-sticky and analytics ids, and the signed-in user. Main thread.
class IIdentityService {
public:
    using UserAuthInfo = UserAuthProvider::UserAuthInfo;
    using UserAuthInfoResult = UserAuthProvider::UserAuthInfoResult;
    using AuthProviderType = UserAuthProvider::AuthProviderType;
    using ProviderPtr = std::shared_ptr<UserAuthProvider::IUserAuthProvider>;

    virtual ~IIdentityService() = default;

    virtual std::optional<std::string> GetStickyId() = 0;
    // Completes once the sticky id can be read; cancelled after `timeout` seconds.
    virtual ::Engine::Task<std::string> GetStickyIdAsync(
        int32_t timeout, ::Engine::CancellationToken cancellation) = 0;
    virtual bool IsStickyIdReady() = 0;
    // Falls back to the current sticky id, so both ids are equal unless an implementation
    // overrides this.
    virtual std::optional<std::string> GetLegacyStickyId() { return GetStickyId(); }
    virtual std::string GetNonStickyId() = 0;
    virtual std::string GetZantryId() = 0;
    virtual std::string GetInstallationId() = 0;
    virtual void ClearInstallationId() = 0;
    // Does nothing by default, as does ResetStickyId, so a caller cannot take a normal return as
    // proof that data was cleared.
    virtual void ResetLocalData() {}
    virtual void ResetStickyId() {}
    virtual std::optional<std::string> GetCachedUserId() = 0;
    virtual std::optional<std::string> GetCachedToken() = 0;
    virtual bool IsUserAuthenticated() = 0;
    virtual std::optional<UserAuthInfo> GetCachedUserAuthInfo() = 0;
    virtual ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(
        ::Engine::CancellationToken cancellation) = 0;
    // By default restoring a session is the same as fetching the user's auth info.
    virtual ::Engine::Task<UserAuthInfoResult> TryRestoreSessionAsync(
        ::Engine::CancellationToken cancellation) {
        return GetUserAuthInfoAsync(cancellation);
    }
    virtual std::optional<std::string> GetUserIdOrStickyId() = 0;
    virtual ::Engine::Task<std::string> GetUserIdOrStickyIdAsync() = 0;
    // The default ignores `providerId`, so an unknown id is not reported as an error.
    virtual ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(
        const std::string& providerId, ::Engine::CancellationToken cancellation) {
        return GetUserAuthInfoAsync(cancellation);
    }
    virtual ::Engine::Task<UserAuthInfoResult> TryRestoreSessionAsync(
        const std::string& providerId, ::Engine::CancellationToken cancellation) {
        return TryRestoreSessionAsync(cancellation);
    }
    // Null by default for every id, so callers must check the result.
    virtual ProviderPtr GetUserAuthProvider(const std::string& providerId) { return nullptr; }
    virtual std::vector<std::string> GetAvailableProviderIds() { return {}; }
    // Overriding the string overload is enough to serve this one too, because the enum value
    // arrives there as its ToString text.
    virtual ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(
        AuthProviderType providerType, ::Engine::CancellationToken cancellation) {
        return GetUserAuthInfoAsync(UserAuthProvider::ToString(providerType), cancellation);
    }
    virtual ProviderPtr GetUserAuthProvider(AuthProviderType providerType) {
        return GetUserAuthProvider(UserAuthProvider::ToString(providerType));
    }
    // Not derived from GetAvailableProviderIds: an implementation that overrides only the ids
    // still reports no types here.
    virtual std::vector<AuthProviderType> GetAvailableProviderTypes() { return {}; }
};

}  // namespace Zantry::Identity
