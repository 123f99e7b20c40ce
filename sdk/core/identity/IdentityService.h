/*
 * Declares a service that keeps device and analytics ids in member caches and leaves sign-in to
 * providers. The constructors throw unless wrapper and keychain are present, while the selector
 * may stay null; methods that take a provider id allow for that. The sticky caches use an absent
 * optional for "not known", the other ids an empty string. Resets clear these caches together with
 * the stored values, so both sides have to change together.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/core/identity/IIdentityService.h"
#include "sdk/core/identity/auth/UserAuthProviderSelector.h"
#include "sdk/core/identity/stickyid/StickyIdWrapper.h"
#include "sdk/core/keychain/IKeychainService.h"

namespace Zantry::Identity {

// The identity service of the identity package. Its caches have no lock: main thread only.
// Create it with make_shared, so an asynchronous wait keeps it alive.
class IdentityService final : public IIdentityService,
                              public std::enable_shared_from_this<IdentityService> {
public:
    using KeychainPtr = std::shared_ptr<Moxel::Core::Keychain::IKeychainService>;
    using SelectorPtr = std::shared_ptr<UserAuthProviderSelector>;
    using WrapperPtr = std::shared_ptr<StickyId::Wrapper::StickyIdWrapper>;

    // These texts are the storage keys. Changing one makes ids already stored under it
    // unreachable, and existing installations would get new ones.
    static constexpr const char* InstallationIdKey = "identity.installationid";
    static constexpr const char* NonStickyIdKey = "identity.nonstickyid";
    static constexpr const char* ZantryIdKey = "ZANTRY_ANALYTICS_USER_IDENTIFIER";
    // Only the presence of this key is tested, not its value.
    static constexpr const char* ZantryIdNormalizedKey =
        "ZANTRY_ANALYTICS_USER_IDENTIFIER_NORMALIZED";

    // Asks the selector for the primary provider once, here; later calls keep using that one.
    IdentityService(SelectorPtr selector, KeychainPtr keychainService);
    explicit IdentityService(KeychainPtr keychainService);
    IdentityService(ProviderPtr userAuthProvider, KeychainPtr keychainService);
    IdentityService(ProviderPtr userAuthProvider, KeychainPtr keychainService,
                    WrapperPtr stickyIdWrapper);

    using IIdentityService::GetUserAuthInfoAsync;
    using IIdentityService::GetUserAuthProvider;
    using IIdentityService::TryRestoreSessionAsync;

    // Has no value while the store is not ready. A returned id may exist in memory only.
    std::optional<std::string> GetStickyId() override;
    ::Engine::Task<std::string> GetStickyIdAsync(int32_t timeout,
                                                 ::Engine::CancellationToken cancellation) override;
    bool IsStickyIdReady() override;
    std::optional<std::string> GetLegacyStickyId() override;
    std::string GetNonStickyId() override;
    std::string GetZantryId() override;
    std::string GetInstallationId() override;
    void ClearInstallationId() override;
    // An exception from a provider's ClearCache reaches the caller, and the ids are then kept.
    void ResetLocalData() override;
    // A failed delete is logged, not thrown, so the old id can return.
    void ResetStickyId() override;
    std::optional<std::string> GetCachedUserId() override;
    std::optional<std::string> GetCachedToken() override;
    bool IsUserAuthenticated() override;
    std::optional<UserAuthInfo> GetCachedUserAuthInfo() override;
    ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(
        ::Engine::CancellationToken cancellation) override;
    ::Engine::Task<UserAuthInfoResult> TryRestoreSessionAsync(
        ::Engine::CancellationToken cancellation) override;
    // Starts no sign-in, unlike the asynchronous form.
    std::optional<std::string> GetUserIdOrStickyId() override;
    ::Engine::Task<std::string> GetUserIdOrStickyIdAsync() override;
    ::Engine::Task<UserAuthInfoResult> GetUserAuthInfoAsync(
        const std::string& providerId, ::Engine::CancellationToken cancellation) override;
    ::Engine::Task<UserAuthInfoResult> TryRestoreSessionAsync(
        const std::string& providerId, ::Engine::CancellationToken cancellation) override;
    // Null for an unknown id, or when the service was built from a single provider.
    ProviderPtr GetUserAuthProvider(const std::string& providerId) override;
    std::vector<std::string> GetAvailableProviderIds() override;
    std::vector<AuthProviderType> GetAvailableProviderTypes() override;

    // Raised at the end of ResetLocalData, once the local ids are gone: holders of a copy of
    // one of them drop it. Main thread; each subscriber's failure is logged.
    static ::Engine::Event<>& LocalDataReset();

private:
    // The provider of that id, else the primary one after the fallback warning.
    ProviderPtr ProviderOrPrimary(const std::string& providerId);
    // The cache has to be the member that belongs to the key; a wrong pair would hand out one id
    // as the other.
    std::string StoredOrNewId(const char* key, std::string& cache);

    // Holds only an id that was reported as persisted.
    std::optional<std::string> stickyId_;
    std::optional<std::string> legacyStickyId_;
    bool stickyIdNotReadyLogged_ = false;
    bool stickyIdUnpersistedLogged_ = false;
    // Empty means not read yet, for this and the next two.
    std::string nonStickyId_;
    std::string installationId_;
    std::string zantryId_;
    WrapperPtr stickyIdWrapper_;
    ProviderPtr userAuthProvider_;
    SelectorPtr selector_;
    KeychainPtr keychainService_;
};

}  // namespace Zantry::Identity
