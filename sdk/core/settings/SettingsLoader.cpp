#include "sdk/core/settings/SettingsLoader.h"

#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Core::Settings {

std::string SettingsLoader::GetAssetName(const std::type_info& type) {
    std::string name = Utils::TypeName::ShortName(Utils::TypeName::Of(type));
    static const std::string suffix = "Asset";
    if (name.size() > suffix.size() && name.ends_with(suffix))
        name.resize(name.size() - suffix.size());
    return name;
}

SettingsDiagnosis SettingsLoader::Diagnose(const std::string& assetName,
                                           const std::string& readError) {
    // A shipped build has no asset database to inspect, so a missing asset can only be
    // "not in this build". A resource that is there but unreadable says why instead.
    if (!readError.empty())
        return {SettingsLoadStatus::LoadFailed,
                assetName + " settings could not be read: " + readError};
    return {SettingsLoadStatus::RuntimeNotInBuild,
            assetName +
                " settings not found in this build (not in Preloaded Assets or Resources). "
                "Rebuild the project; settings are copied to Preloaded Assets at build time by "
                "RuntimeSettingsAssetBuildProcessor."};
}

void SettingsLoader::Report(const SettingsDiagnosis& diagnosis) {
    if (diagnosis.Status == SettingsLoadStatus::MissingFile)
        Diagnostics::CoreLogger::Core().Warn(diagnosis.Message);
    else
        Diagnostics::CoreLogger::Core().Error(diagnosis.Message);
}

}  // namespace Zantry::Moxel::Core::Settings
