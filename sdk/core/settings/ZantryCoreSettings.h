#pragma once

#include <memory>
#include <string>

#include "sdk/core/diagnostics/IZantryLogSettings.h"
#include "sdk/core/settings/IZantryCoreSettings.h"

namespace Zantry::Moxel::Core::Settings {

// A view over the SDK's main settings asset ("ZantrySettings"), read for its log part.
// Without the asset every log setting reads its built-in default; a key missing from an
// asset that exists reads the value a newly created asset has.
class ZantryCoreSettings final : public IZantryCoreSettings,
                                 public Diagnostics::IZantryLogSettings {
public:
    static constexpr const char* kAssetName = "ZantrySettings";

    // The defaults of a missing asset.
    ZantryCoreSettings();

    // Reads the asset through the engine's resources; a missing or unreadable asset gives
    // the defaults (an unreadable one also logs why).
    static std::shared_ptr<ZantryCoreSettings> Load();
    // Reads the asset's text; throws on malformed text or a value of the wrong type.
    static std::shared_ptr<ZantryCoreSettings> FromJson(const std::string& text);

    bool AssetFound() const { return assetFound_; }

    bool LogAddTimestamp() const override { return logAddTimestamp_; }
    bool CaptureEngineLogs() const override { return captureEngineLogs_; }
    bool CompileOutLogsAtBuildTime() const override { return compileOutLogsAtBuildTime_; }
    const Diagnostics::LogFilteringSettings& LogFilteringSettings() const override {
        return logFilteringSettings_;
    }
    Diagnostics::LogVerbosity LogVerbosityPlayInEditor() const override {
        return logVerbosityPlayInEditor_;
    }
    Diagnostics::LogVerbosity LogVerbosityDebug() const override { return logVerbosityDebug_; }
    Diagnostics::LogVerbosity LogVerbosityDevelopment() const override {
        return logVerbosityDevelopment_;
    }
    Diagnostics::LogVerbosity LogVerbosityRelease() const override { return logVerbosityRelease_; }

private:
    bool assetFound_ = false;
    bool logAddTimestamp_ = false;
    bool captureEngineLogs_ = false;
    bool compileOutLogsAtBuildTime_ = false;
    Diagnostics::LogFilteringSettings logFilteringSettings_;
    Diagnostics::LogVerbosity logVerbosityPlayInEditor_ = Diagnostics::LogVerbosity::Info;
    Diagnostics::LogVerbosity logVerbosityDebug_ = Diagnostics::LogVerbosity::Debug;
    Diagnostics::LogVerbosity logVerbosityDevelopment_ = Diagnostics::LogVerbosity::Info;
    Diagnostics::LogVerbosity logVerbosityRelease_ = Diagnostics::LogVerbosity::Info;
};

}  // namespace Zantry::Moxel::Core::Settings
