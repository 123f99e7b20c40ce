#include "sdk/core/identity/auth/UserAuthProviderFactory.h"

#include "sdk/core/identity/auth/MockUserAuthProvider.h"

namespace UserAuthProvider {

std::shared_ptr<IUserAuthProvider> UserAuthProviderFactory::CreateMock() {
    return std::make_shared<MockUserAuthProvider>();
}

std::shared_ptr<IUserAuthProvider> UserAuthProviderFactory::Create(AuthProviderType type) {
    switch (type) {
        case AuthProviderType::Google:
            return CreateGoogle();
        case AuthProviderType::GoogleSignIn:
            return CreateGoogleSignIn();
        case AuthProviderType::Apple:
            return CreateApple();
        case AuthProviderType::AppleGameCenter:
            return CreateAppleGameCenter();
        case AuthProviderType::Mock:
            return CreateMock();
        default:
            return nullptr;
    }
}

bool UserAuthProviderFactory::IsAvailable(AuthProviderType type) {
    switch (type) {
        case AuthProviderType::Google:
            return IsGoogleAvailable();
        case AuthProviderType::GoogleSignIn:
            return IsGoogleSignInAvailable();
        case AuthProviderType::Apple:
            return IsAppleAvailable();
        case AuthProviderType::AppleGameCenter:
            return IsAppleGameCenterAvailable();
        case AuthProviderType::Mock:
            return IsMockAvailable();
        default:
            return false;
    }
}

}  // namespace UserAuthProvider
