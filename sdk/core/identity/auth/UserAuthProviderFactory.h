#pragma once

#include <memory>

#include "sdk/core/identity/auth/AuthProviderType.h"
#include "sdk/core/identity/auth/IUserAuthProvider.h"

namespace UserAuthProvider {

// The sign-in providers this platform can create. Only the mock is built here; the Google
// and Apple kinds need SDKs this program does not carry.
class UserAuthProviderFactory {
public:
    // A new provider of that kind, or null when the platform has none.
    static std::shared_ptr<IUserAuthProvider> Create(AuthProviderType type);
    static bool IsAvailable(AuthProviderType type);

    static std::shared_ptr<IUserAuthProvider> CreateMock();
    static bool IsMockAvailable() { return true; }
    static std::shared_ptr<IUserAuthProvider> CreateGoogle() { return nullptr; }
    static bool IsGoogleAvailable() { return false; }
    static std::shared_ptr<IUserAuthProvider> CreateGoogleSignIn() { return nullptr; }
    static bool IsGoogleSignInAvailable() { return false; }
    static std::shared_ptr<IUserAuthProvider> CreateApple() { return nullptr; }
    static bool IsAppleAvailable() { return false; }
    static std::shared_ptr<IUserAuthProvider> CreateAppleGameCenter() { return nullptr; }
    static bool IsAppleGameCenterAvailable() { return false; }
};

}  // namespace UserAuthProvider
