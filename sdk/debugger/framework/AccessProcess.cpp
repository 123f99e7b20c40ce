#include "sdk/debugger/framework/AccessProcess.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/startup/ZantryMoxel.h"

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
    if (IsTrusted() && flag)
        CheckInstantiateButton();
    else
        CheckDisposeButton();
}

void AccessProcess::CheckInstantiateButton() {
    if (ButtonInstance() || !IsTrusted() || !HasAccess()) return;
    ZantryMoxel::AddQELSessionContextParameter(DEBUGGER_USER_CONTEXT_KEY, int32_t{1});
    InstantiateAccessButton().Invoke();
}

void AccessProcess::CheckDisposeButton() {
    if (ButtonInstance()) DisposeAccessButton().Invoke();
}

AccessButtonEvent& AccessProcess::InstantiateAccessButton() {
    static auto* event = new AccessButtonEvent();
    return *event;
}
AccessButtonEvent& AccessProcess::DisposeAccessButton() {
    static auto* event = new AccessButtonEvent();
    return *event;
}
Engine::Ref<Engine::GameObject>& AccessProcess::ButtonInstance() {
    static auto* instance = new Engine::Ref<Engine::GameObject>();
    return *instance;
}

}  // namespace Zantry::Moxel::Tools::AccessButton
