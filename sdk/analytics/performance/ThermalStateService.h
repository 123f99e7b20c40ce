#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/android/AndroidJavaObject.h"

namespace Zantry::Moxel::Internal::Analytics {

class IThermalStateProvider {
public:
    virtual ~IThermalStateProvider() = default;
    virtual int32_t GetThermalState() = 0;
};

class IThermalStateDescriptor {
public:
    virtual ~IThermalStateDescriptor() = default;
    virtual std::string Describe(int32_t value) const = 0;
};

// The Android thermal status through the SDK's support class, 0 to 6, or -2 when the device
// cannot tell it; after the first -2 the platform is not asked again in this process.
class AndroidThermalStateProvider : public IThermalStateProvider {
public:
    static constexpr const char* ClassName = "io.zantry.tools.thermalstate.ThermalStateService";
    static constexpr int32_t Unsupported = -2;

    int32_t GetThermalState() override;

private:
    bool _isSupportedCache = true;
    std::optional<Engine::Android::AndroidJavaObject> _support;
};

class AndroidThermalStateDescriptor : public IThermalStateDescriptor {
public:
    std::string Describe(int32_t value) const override;
};

// The thermal status of the device and its name for the debugger.
class ThermalStateService {
public:
    ThermalStateService(std::unique_ptr<IThermalStateProvider> provider,
                        std::unique_ptr<IThermalStateDescriptor> descriptor);
    static ThermalStateService ForAndroid();

    int32_t GetThermalState();
    std::pair<int32_t, std::string> GetThermalStateWithDescription();

private:
    std::unique_ptr<IThermalStateProvider> _provider;
    std::unique_ptr<IThermalStateDescriptor> _descriptor;
};

}  // namespace Zantry::Moxel::Internal::Analytics
