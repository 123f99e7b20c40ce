#include "sdk/core/identity/auth/MockUserAuthProvider.h"

#include <chrono>

#include "engine/core/SystemInfo.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Guid.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/identity/IdentityLogger.h"

namespace UserAuthProvider {

namespace {
using Zantry::Identity::IdentityLogger;

// Ends the attempt's claim on the in-progress flag, however the attempt ends.
struct AttemptGuard {
    std::atomic<int32_t>& flag;
    ~AttemptGuard() { flag.exchange(0); }
};
}  // namespace

bool MockUserAuthProvider::IsAuthenticated() const {
    return !cachedUserId_.empty() && !cachedToken_.empty();
}

std::optional<UserAuthInfo> MockUserAuthProvider::GetCachedUserAuthInfo() const {
    if (cachedUserId_.empty()) return std::nullopt;
    return UserAuthInfo{cachedUserId_, cachedToken_};
}

std::optional<std::string> MockUserAuthProvider::GetCachedUserId() const {
    if (cachedUserId_.empty()) return std::nullopt;
    return cachedUserId_;
}

std::optional<std::string> MockUserAuthProvider::GetCachedToken() const {
    if (cachedToken_.empty()) return std::nullopt;
    return cachedToken_;
}

::Engine::Task<UserAuthInfoResult> MockUserAuthProvider::AuthenticateAsync(
    ::Engine::CancellationToken cancellation) {
    const auto keepAlive = weak_from_this().lock();
    auto& log = IdentityLogger::Auth();
    log.Info("[MockUserAuthProvider] Starting authentication...");
    if (IsAuthenticated()) {
        log.Info("[MockUserAuthProvider] Returning cached user auth info.");
        co_return UserAuthInfoResult::Succeeded({cachedUserId_, cachedToken_});
    }
    int32_t idle = 0;
    if (!isAuthenticating_.compare_exchange_strong(idle, 1))
        co_return UserAuthInfoResult::Failed("Authentication already in progress.");
    AttemptGuard guard{isAuthenticating_};

    if (authDelayMs_ > 0)
        co_await ::Engine::Tasks::Delay(std::chrono::milliseconds(authDelayMs_), cancellation);
    if (cancellation.IsCancellationRequested())
        co_return UserAuthInfoResult::Failed("Authentication was cancelled.");
    if (simulateFailure_) {
        log.Info("[MockUserAuthProvider] Authentication failed (simulated).");
        co_return UserAuthInfoResult::Failed("Simulated authentication failure.");
    }
    cachedUserId_ = "MOCK-USER-" + ::Engine::Guid::NewGuid().ToString();
    cachedToken_ = "mock_token_" + ::Engine::SystemInfo::deviceUniqueIdentifier() + "_" +
                   std::to_string(::Engine::DateTime::UtcNow().Ticks());
    log.Info("[MockUserAuthProvider] Authentication successful. User ID: " + cachedUserId_);
    co_return UserAuthInfoResult::Succeeded({cachedUserId_, cachedToken_});
}

void MockUserAuthProvider::ClearCache() {
    cachedUserId_.clear();
    cachedToken_.clear();
    isAuthenticating_.exchange(0);
    IdentityLogger::Auth().Info("[MockUserAuthProvider] Cache cleared.");
}

}  // namespace UserAuthProvider
