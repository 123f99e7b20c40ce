#include "sdk/core/identity/IdentitySettingsAsset.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Zantry::Identity {

namespace {
template <class V>
void Read(const nlohmann::json& j, const char* key, V& field) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) field = it->get<V>();
}
}  // namespace

std::shared_ptr<IdentitySettingsAsset> IdentitySettingsAsset::FromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    if (!j.is_object()) throw std::runtime_error("the settings file is not a JSON object");
    auto s = std::make_shared<IdentitySettingsAsset>();
    Read(j, "SettingsSchemaVersion", s->SettingsSchemaVersion);
    Read(j, "GooglePlayProfileDialogOnLaunch", s->GooglePlayProfileDialogOnLaunch);
    Read(j, "GoogleSignInWebClientId", s->GoogleSignInWebClientId);
    int32_t mode = static_cast<int32_t>(s->GoogleSignInTokenMode);
    Read(j, "GoogleSignInTokenMode", mode);
    if (mode != 0 && mode != 1)
        throw std::runtime_error("GoogleSignInTokenMode must be 0 (IdToken) or 1 (AuthCode)");
    s->GoogleSignInTokenMode = static_cast<UserAuthProvider::GoogleSignInTokenMode>(mode);
    return s;
}

}  // namespace Zantry::Identity
