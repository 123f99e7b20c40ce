#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Zantry::Moxel::Tools::AccessButton {

using AccessButtonEvent = Engine::Event<>;

// The trusted-user and access-button switches, kept in the engine's key-value store, and
// the events that create and dispose the floating access button.
class AccessProcess {
public:
    static constexpr const char* TRUSTED_USER_KEY = "trustedUser";
    static constexpr const char* ACCESS_BUTTON_KEY = "accessButton";
    static constexpr const char* DEBUGGER_USER_CONTEXT_KEY = "is_debugger_user";

    static bool IsTrusted();
    static bool HasAccess();
    static void SetTrustedUser(bool flag);
    static void SetAccess(bool flag);
    static void CheckInstantiateButton();
    static void CheckDisposeButton();

    static AccessButtonEvent& InstantiateAccessButton();
    static AccessButtonEvent& DisposeAccessButton();
    // The one live access button, or none.
    static Engine::Ref<Engine::GameObject>& ButtonInstance();
};

}  // namespace Zantry::Moxel::Tools::AccessButton
