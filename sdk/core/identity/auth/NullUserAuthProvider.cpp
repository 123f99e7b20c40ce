#include "sdk/core/identity/auth/NullUserAuthProvider.h"

#include "engine/sys/Tasks.h"

namespace UserAuthProvider {

::Engine::Task<UserAuthInfoResult> NullUserAuthProvider::AuthenticateAsync(
    ::Engine::CancellationToken) {
    return ::Engine::Tasks::FromResult(
        UserAuthInfoResult::Failed("User authentication is not available on this platform."));
}

}  // namespace UserAuthProvider
