#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "sdk/core/identity/auth/IUserAuthProvider.h"

namespace UserAuthProvider {

// Simulates a sign-in: after a delay it makes a "MOCK-USER-" id and a token, or fails
// when told to. Two overlapping sign-ins never both run. Create it with make_shared so a
// sign-in in progress keeps it alive.
class MockUserAuthProvider final : public IUserAuthProvider,
                                   public std::enable_shared_from_this<MockUserAuthProvider> {
public:
    MockUserAuthProvider() = default;
    MockUserAuthProvider(bool simulateFailure, int32_t authDelayMs)
        : simulateFailure_(simulateFailure), authDelayMs_(authDelayMs) {}

    std::string ProviderId() const override { return "Mock"; }
    bool IsAuthenticated() const override;
    ::Engine::Task<UserAuthInfoResult> AuthenticateAsync(
        ::Engine::CancellationToken cancellation) override;
    std::optional<UserAuthInfo> GetCachedUserAuthInfo() const override;
    std::optional<std::string> GetCachedUserId() const override;
    std::optional<std::string> GetCachedToken() const override;
    void ClearCache() override;

private:
    std::string cachedUserId_;
    std::string cachedToken_;
    bool simulateFailure_ = false;
    int32_t authDelayMs_ = 100;
    std::atomic<int32_t> isAuthenticating_{0};
};

}  // namespace UserAuthProvider
