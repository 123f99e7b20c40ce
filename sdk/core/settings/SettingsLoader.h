#pragma once

#include <string>
#include <typeinfo>

#include "sdk/core/settings/SettingsLoadStatus.h"

namespace Zantry::Moxel::Core::Settings {

// Why a settings asset was not found, and the line that says so.
struct SettingsDiagnosis {
    SettingsLoadStatus Status = SettingsLoadStatus::Ok;
    std::string Message;
};

class SettingsLoader {
public:
    // The type's short name, less a trailing "Asset" ("CoreSettings" -> "CoreSettings",
    // "IdentitySettingsAsset" -> "IdentitySettings").
    static std::string GetAssetName(const std::type_info& type);

    // A settings asset that is not in the build. `readError` is set when the resource is
    // there but could not be read.
    static SettingsDiagnosis Diagnose(const std::string& assetName, const std::string& readError);

    // Logs a diagnosis on CoreLogger.Core: Warning for a missing file, else Error.
    static void Report(const SettingsDiagnosis& diagnosis);
};

}  // namespace Zantry::Moxel::Core::Settings
