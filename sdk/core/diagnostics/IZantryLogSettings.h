#pragma once

#include "sdk/core/diagnostics/LogFilteringSettings.h"
#include "sdk/core/diagnostics/LogVerbosity.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The log part of the SDK settings asset.
class IZantryLogSettings {
public:
    virtual ~IZantryLogSettings() = default;
    virtual bool LogAddTimestamp() const = 0;
    virtual bool CaptureEngineLogs() const = 0;
    virtual bool CompileOutLogsAtBuildTime() const = 0;
    virtual const Diagnostics::LogFilteringSettings& LogFilteringSettings() const = 0;
    virtual LogVerbosity LogVerbosityPlayInEditor() const = 0;
    virtual LogVerbosity LogVerbosityDebug() const = 0;
    virtual LogVerbosity LogVerbosityDevelopment() const = 0;
    // The one verbosity read at run time, in every build.
    virtual LogVerbosity LogVerbosityRelease() const = 0;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
