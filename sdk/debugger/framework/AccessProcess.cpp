#include "sdk/debugger/framework/AccessProcess.h"

#include "engine/storage/PlayerPrefs.h"

namespace Zantry::Moxel::Tools::AccessButton {

bool AccessProcess::IsTrusted() {
    return Engine::PlayerPrefs::GetInt(TRUSTED_USER_KEY, 0) == 1;
}
bool AccessProcess::HasAccess() {
    return Engine::PlayerPrefs::GetInt(ACCESS_BUTTON_KEY, 0) == 1;
}

void AccessProcess::SetTrustedUser(bool flag) {
    Engine::PlayerPrefs::SetInt(TRUSTED_USER_KEY, flag ? 1 : 0);
    SetAccess(flag);
}

void AccessProcess::SetAccess(bool flag) {
    Engine::PlayerPrefs::SetInt(ACCESS_BUTTON_KEY, flag ? 1 : 0);
}

}  // namespace Zantry::Moxel::Tools::AccessButton
