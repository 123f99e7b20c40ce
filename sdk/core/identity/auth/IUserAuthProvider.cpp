#include "sdk/core/identity/auth/IUserAuthProvider.h"

#include "engine/sys/Tasks.h"

namespace UserAuthProvider {

::Engine::Task<UserAuthInfoResult> IUserAuthProvider::TryRestoreSessionAsync(
    ::Engine::CancellationToken) {
    if (IsAuthenticated())
        if (auto info = GetCachedUserAuthInfo())
            return ::Engine::Tasks::FromResult(UserAuthInfoResult::Succeeded(*info));
    return ::Engine::Tasks::FromResult(UserAuthInfoResult::Failed("No session to restore."));
}

}  // namespace UserAuthProvider
