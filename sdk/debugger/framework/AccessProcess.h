#pragma once

#include <string>

namespace Zantry::Moxel::Tools::AccessButton {

// The trusted-user and access-button switches, kept in the engine's key-value store.
class AccessProcess {
public:
    static constexpr const char* TRUSTED_USER_KEY = "trustedUser";
    static constexpr const char* ACCESS_BUTTON_KEY = "accessButton";

    static bool IsTrusted();
    static bool HasAccess();
    static void SetTrustedUser(bool flag);
    static void SetAccess(bool flag);
};

}  // namespace Zantry::Moxel::Tools::AccessButton
