#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/identity/auth/GoogleSignInAuthConfig.h"

namespace Zantry::Identity {

// The identity package's settings asset ("IdentitySettings"). Values here are those of a
// newly created asset; keys absent from the file keep them.
class IdentitySettingsAsset {
public:
    static constexpr int32_t CurrentSchemaVersion = 2;

    int32_t SettingsSchemaVersion = CurrentSchemaVersion;
    bool GooglePlayProfileDialogOnLaunch = true;
    std::string GoogleSignInWebClientId;
    UserAuthProvider::GoogleSignInTokenMode GoogleSignInTokenMode =
        UserAuthProvider::GoogleSignInTokenMode::IdToken;

    // Reads the JSON object of the asset file; throws on malformed text or a value of the
    // wrong type.
    static std::shared_ptr<IdentitySettingsAsset> FromJson(const std::string& text);
};

}  // namespace Zantry::Identity
