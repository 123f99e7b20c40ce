/*
 * Serves the ids and passes sign-in on to a provider, either the primary one or one chosen by id
 * with the primary as fallback. The non-sticky, installation and analytics ids come from
 * PlayerPrefs and are made on first read; the sticky ids come from the wrapper. Answers are cached
 * in the object, but a sticky id only once the wrapper reports it as persisted, so until then
 * calls go back to the wrapper. A full reset clears the provider caches, then the ids, and then
 * tells the listeners.
 */
#include "sdk/core/identity/IdentityService.h"

#include <chrono>
#include <exception>

#include "engine/core/Exceptions.h"
#include "engine/storage/Guid.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/identity/IdentityLogger.h"

namespace Zantry::Identity {

namespace {
using ::Engine::PlayerPrefs;

void RequireArgument(bool present, const char* name) {
    if (!present)
        throw ::Engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                              name + "')");
}

std::string NewGuidText() {
    return ::Engine::Guid::NewGuid().ToString();
}

std::string ToLowerInvariant(std::string s) {
    // Changes only ASCII letters, so the result does not depend on the locale: "ABCDEF01-2345"
    // becomes "abcdef01-2345".
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Disposes the sources of a wait however it ends.
struct SourcesGuard {
    ::Engine::CancellationTokenSource& timeout;
    ::Engine::CancellationTokenSource& linked;
    ~SourcesGuard() {
        // The linked source was created from the timeout's token, so it is let go first.
        linked.Dispose();
        timeout.Dispose();
    }
};
}  // namespace

IdentityService::IdentityService(SelectorPtr selector, KeychainPtr keychainService)
    : selector_(std::move(selector)), keychainService_(std::move(keychainService)) {
    // Tests the members because the parameters were moved from and are null by now. The keychain
    // has to be tested before the selector: the keychain-only constructor relies on that order.
    RequireArgument(keychainService_ != nullptr, "keychainService");
    RequireArgument(selector_ != nullptr, "selector");
    stickyIdWrapper_ = std::make_shared<StickyId::Wrapper::StickyIdWrapper>();
    userAuthProvider_ = selector_->GetPrimaryProvider();
    // Called for its side effect: the analytics id is in the prefs as soon as a service exists,
    // even if nobody asks for it.
    GetZantryId();
}

// A null keychain builds no selector and passes null for both. The target constructor tests the
// keychain first, so the exception names "keychainService" and not "selector".
IdentityService::IdentityService(KeychainPtr keychainService)
    : IdentityService(keychainService ? std::make_shared<UserAuthProviderSelector>() : nullptr,
                      keychainService) {}

IdentityService::IdentityService(ProviderPtr userAuthProvider, KeychainPtr keychainService)
    : IdentityService(std::move(userAuthProvider), std::move(keychainService),
                      std::make_shared<StickyId::Wrapper::StickyIdWrapper>()) {}

// Sets no selector, so lookups by provider id find nothing and ResetLocalData clears just this one
// provider.
IdentityService::IdentityService(ProviderPtr userAuthProvider, KeychainPtr keychainService,
                                 WrapperPtr stickyIdWrapper)
    : stickyIdWrapper_(std::move(stickyIdWrapper)),
      userAuthProvider_(std::move(userAuthProvider)),
      keychainService_(std::move(keychainService)) {
    RequireArgument(stickyIdWrapper_ != nullptr, "stickyIdWrapper");
    RequireArgument(userAuthProvider_ != nullptr, "userAuthProvider");
    RequireArgument(keychainService_ != nullptr, "keychainService");
    GetZantryId();
}

::Engine::Event<>& IdentityService::LocalDataReset() {
    // Shared by all instances, so subscriptions survive when the service is replaced.
    static ::Engine::Event<> event;
    return event;
}

// The wrapper gives no id, an id held in memory only, or a persisted id. The two failures are
// logged once until their flag is cleared: any returned id clears the not-ready flag, and a
// persisted one also clears the other. Not ready, not ready, unsaved, not ready therefore logs
// three errors, because the unsaved id in between re-arms the first message.
std::optional<std::string> IdentityService::GetStickyId() {
    if (stickyId_) return stickyId_;
    bool persisted = false;
    auto id = stickyIdWrapper_->Get(persisted);
    if (!id) {
        if (!stickyIdNotReadyLogged_) {
            stickyIdNotReadyLogged_ = true;
            IdentityLogger::StickyId().Error(
                "[IdentityService] Sticky id unavailable: the backing store is not ready yet. Wait "
                "on IsStickyIdReady/GetStickyIdAsync before authenticating.");
        }
        return std::nullopt;
    }
    stickyIdNotReadyLogged_ = false;
    // Caching an unpersisted id would end the retries, since the first line would return it from
    // then on.
    if (persisted) {
        stickyId_ = id;
        stickyIdUnpersistedLogged_ = false;
    } else if (!stickyIdUnpersistedLogged_) {
        stickyIdUnpersistedLogged_ = true;
        IdentityLogger::StickyId().Error(
            "[IdentityService] Sticky id could not be persisted; using the in-memory id for this "
            "session and retrying on every call.");
    }
    return id;
}

::Engine::Task<std::string> IdentityService::GetStickyIdAsync(
    int32_t timeout, ::Engine::CancellationToken cancellation) {
    // The wait can last for seconds while the caller drops its reference; this local keeps the
    // service alive until the coroutine ends. It is null, and keeps nothing alive, if no
    // shared_ptr owns the service.
    const auto keepAlive = weak_from_this().lock();
    if (stickyId_ && !stickyId_->empty()) co_return *stickyId_;
    ::Engine::CancellationTokenSource timeoutSource{std::chrono::seconds(timeout)};
    ::Engine::CancellationTokenSource linked =
        ::Engine::CancellationTokenSource::CreateLinkedTokenSource(
            {timeoutSource.Token(), cancellation});
    // Declared after both sources, so it disposes them before they are destroyed, on a result and
    // on an exception alike.
    SourcesGuard guard{timeoutSource, linked};
    const ::Engine::CancellationToken token = linked.Token();
    // Ends with an id or with the exception for a timeout or a caller's cancel. With a timeout of
    // 1 second it makes about ten rounds.
    for (;;) {
        token.ThrowIfCancellationRequested();
        // Asking IsReady first keeps an ordinary wait from logging the not-ready error.
        // GetStickyId can still come back without an id, and then the loop goes on.
        if (stickyIdWrapper_->IsReady())
            if (auto id = GetStickyId()) co_return *id;
        co_await ::Engine::Tasks::Delay(std::chrono::milliseconds(100), token);
    }
}

bool IdentityService::IsStickyIdReady() {
    return stickyIdWrapper_->IsReady();
}

std::optional<std::string> IdentityService::GetLegacyStickyId() {
    if (legacyStickyId_) return legacyStickyId_;
    bool persisted = false;
    auto id = stickyIdWrapper_->GetLegacy(persisted);
    // An unpersisted legacy id is returned but not cached, so the next call asks the wrapper
    // again. Nothing is logged in either case.
    if (id && persisted) legacyStickyId_ = id;
    return id;
}

// Looks in the cache, then in the prefs, then makes a new GUID and stores it. An empty stored
// string counts as missing and is overwritten.
std::string IdentityService::StoredOrNewId(const char* key, std::string& cache) {
    if (!cache.empty()) return cache;
    std::string stored = PlayerPrefs::GetString(key);
    if (stored.empty()) {
        stored = NewGuidText();
        PlayerPrefs::SetString(key, stored);
    }
    cache = stored;
    return cache;
}

std::string IdentityService::GetNonStickyId() {
    return StoredOrNewId(NonStickyIdKey, nonStickyId_);
}

std::string IdentityService::GetInstallationId() {
    return StoredOrNewId(InstallationIdKey, installationId_);
}

// Lower-cases a stored id one time and marks that with a flag. Stored "ABC" without the flag
// becomes "abc" and is written back; with the flag it is returned as "ABC".
std::string IdentityService::GetZantryId() {
    if (!zantryId_.empty()) return zantryId_;
    std::string id = PlayerPrefs::GetString(ZantryIdKey);
    const bool present = !id.empty();
    if (!present) id = NewGuidText();
    // The flag counts only together with an id. If the id is empty but the flag is set, the new
    // GUID still goes through the lower-casing and is stored.
    if (present && PlayerPrefs::HasKey(ZantryIdNormalizedKey)) {
        zantryId_ = id;
        return id;
    }
    zantryId_ = ToLowerInvariant(id);
    PlayerPrefs::SetString(ZantryIdKey, zantryId_);
    PlayerPrefs::SetInt(ZantryIdNormalizedKey, 1);
    return zantryId_;
}

void IdentityService::ClearInstallationId() {
    // Both copies have to go: a cache left behind would keep returning the old id, and a stored
    // key left behind would be read back into the cache.
    installationId_.clear();
    PlayerPrefs::DeleteKey(InstallationIdKey);
}

void IdentityService::ResetStickyId() {
    IdentityLogger::StickyId().Warn("ResetStickyId: rotating the sticky id.");
    if (!stickyIdWrapper_->Reset())
        IdentityLogger::StickyId().Error(
            "[IdentityService] ResetStickyId: the persisted sticky id could NOT be deleted; the "
            "previous id will be loaded again on the next call.");
    // Runs after a failed delete too, so the next read asks the wrapper instead of returning the
    // cached id. Clearing the flags lets failures after the reset be logged anew.
    stickyId_.reset();
    legacyStickyId_.reset();
    stickyIdNotReadyLogged_ = false;
    stickyIdUnpersistedLogged_ = false;
}

// Providers come first: if one throws, the later providers and all ids stay as they were and no
// listener is told.
void IdentityService::ResetLocalData() {
    IdentityLogger::Auth().Warn("ResetLocalData: clearing all local identity data.");
    if (selector_) {
        for (const auto& provider : selector_->GetAllProviders()) provider->ClearCache();
    } else {
        userAuthProvider_->ClearCache();
    }
    ClearInstallationId();
    // Unlike the installation id, these two have no clear method of their own, so cache and key
    // are dropped here. The normalized flag goes together with the id it describes.
    nonStickyId_.clear();
    PlayerPrefs::DeleteKey(NonStickyIdKey);
    zantryId_.clear();
    PlayerPrefs::DeleteKey(ZantryIdKey);
    PlayerPrefs::DeleteKey(ZantryIdNormalizedKey);
    ResetStickyId();
    PlayerPrefs::Save();
    // Others that keep the analytics id (the analytics user id helper) forget it too, so the
    // process goes on with one id.
    LocalDataReset().InvokeGuardedWith([](const std::exception* e) {
        if (e) IdentityLogger::Auth().Exception(*e, "ResetLocalData: a reset listener failed.");
    });
}

std::optional<std::string> IdentityService::GetCachedUserId() {
    return userAuthProvider_->GetCachedUserId();
}

std::optional<std::string> IdentityService::GetCachedToken() {
    return userAuthProvider_->GetCachedToken();
}

bool IdentityService::IsUserAuthenticated() {
    return userAuthProvider_->IsAuthenticated();
}

std::optional<IIdentityService::UserAuthInfo> IdentityService::GetCachedUserAuthInfo() {
    return userAuthProvider_->GetCachedUserAuthInfo();
}

::Engine::Task<IIdentityService::UserAuthInfoResult> IdentityService::GetUserAuthInfoAsync(
    ::Engine::CancellationToken cancellation) {
    return userAuthProvider_->AuthenticateAsync(cancellation);
}

::Engine::Task<IIdentityService::UserAuthInfoResult> IdentityService::TryRestoreSessionAsync(
    ::Engine::CancellationToken cancellation) {
    return userAuthProvider_->TryRestoreSessionAsync(cancellation);
}

std::optional<std::string> IdentityService::GetUserIdOrStickyId() {
    // An empty cached user id counts as none.
    if (auto id = GetCachedUserId(); id && !id->empty()) return id;
    return GetStickyId();
}

::Engine::Task<std::string> IdentityService::GetUserIdOrStickyIdAsync() {
    // Tries the cached user id, then a sign-in, then the sticky id. A failed sign-in result is not
    // reported, it just leads to the last step. The ten seconds there start after the sign-in has
    // ended, and the task ends as cancelled if the store is still not ready by then.
    const auto keepAlive = weak_from_this().lock();
    if (auto cached = userAuthProvider_->GetCachedUserId(); cached && !cached->empty())
        co_return *cached;
    const UserAuthInfoResult result = co_await userAuthProvider_->AuthenticateAsync({});
    if (result.Success && result.UserAuthInfo && !result.UserAuthInfo->UserId.empty())
        co_return result.UserAuthInfo->UserId;
    co_return co_await GetStickyIdAsync(10, {});
}

// Falls back with a warning where GetUserAuthProvider returns null for the same unknown id.
IIdentityService::ProviderPtr IdentityService::ProviderOrPrimary(const std::string& providerId) {
    if (selector_)
        if (auto provider = selector_->GetProvider(providerId)) return provider;
    IdentityLogger::Auth().Warn("Requested provider '" + providerId +
                                "' is not available. Falling back to primary provider '" +
                                userAuthProvider_->ProviderId() + "'.");
    return userAuthProvider_;
}

::Engine::Task<IIdentityService::UserAuthInfoResult> IdentityService::GetUserAuthInfoAsync(
    const std::string& providerId, ::Engine::CancellationToken cancellation) {
    // This is no coroutine, so providerId is read before the call returns and need not outlive it.
    return ProviderOrPrimary(providerId)->AuthenticateAsync(cancellation);
}

::Engine::Task<IIdentityService::UserAuthInfoResult> IdentityService::TryRestoreSessionAsync(
    const std::string& providerId, ::Engine::CancellationToken cancellation) {
    return ProviderOrPrimary(providerId)->TryRestoreSessionAsync(cancellation);
}

IIdentityService::ProviderPtr IdentityService::GetUserAuthProvider(const std::string& providerId) {
    return selector_ ? selector_->GetProvider(providerId) : nullptr;
}

std::vector<std::string> IdentityService::GetAvailableProviderIds() {
    return selector_ ? selector_->GetAvailableProviderIds() : std::vector<std::string>();
}

std::vector<IIdentityService::AuthProviderType> IdentityService::GetAvailableProviderTypes() {
    return selector_ ? selector_->GetAvailableProviderTypes() : std::vector<AuthProviderType>();
}

}  // namespace Zantry::Identity
