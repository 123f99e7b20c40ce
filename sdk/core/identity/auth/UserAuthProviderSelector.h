#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/identity/auth/AuthProviderType.h"
#include "sdk/core/identity/auth/IUserAuthProvider.h"

namespace Zantry::Identity {

// The sign-in providers of this run, in registration order, and the primary one: the
// first registered, else a null provider. Built once on the main thread, read-only after.
class UserAuthProviderSelector {
public:
    using ProviderPtr = std::shared_ptr<UserAuthProvider::IUserAuthProvider>;

    // The platform's default kinds, then the generated providers, then `customProviders`.
    explicit UserAuthProviderSelector(const std::vector<ProviderPtr>& customProviders);
    UserAuthProviderSelector();
    // The given kinds (none: an empty list), then the generated providers.
    explicit UserAuthProviderSelector(
        const std::optional<std::vector<UserAuthProvider::AuthProviderType>>& providerTypes);

    ProviderPtr GetPrimaryProvider() const { return primaryProvider_; }
    ProviderPtr GetProvider(const std::string& providerId) const;
    ProviderPtr GetProvider(UserAuthProvider::AuthProviderType type) const;
    const std::vector<ProviderPtr>& GetAllProviders() const { return orderedProviders_; }
    std::vector<std::string> GetAvailableProviderIds() const;
    std::vector<UserAuthProvider::AuthProviderType> GetAvailableProviderTypes() const;

    // The first registration of an id wins; the first provider registered is primary.
    void RegisterProvider(const ProviderPtr& provider);

    static std::vector<UserAuthProvider::AuthProviderType> GetDefaultPlatformProviders();

private:
    void BuildProviders(const std::vector<ProviderPtr>* customProviders);

    std::vector<UserAuthProvider::AuthProviderType> configuredTypes_;
    std::map<std::string, ProviderPtr> providers_;
    std::vector<ProviderPtr> orderedProviders_;
    ProviderPtr primaryProvider_;
};

}  // namespace Zantry::Identity
