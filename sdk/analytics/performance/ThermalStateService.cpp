/*
 * Reads the device's thermal status through a Java support object and turns the number into a
 * name. ThermalStateService owns a provider and a descriptor, and hands the provider's number to
 * the descriptor when a caller wants both. The Android provider builds its support object on the
 * first request and keeps it for later ones, until an unsupported answer or an exception ends its
 * use.
 */
#include "sdk/analytics/performance/ThermalStateService.h"

#include <exception>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidRuntime.h"
#include "sdk/analytics/performance/MemoryTelemetryLog.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
constexpr const char* TAG = "AndroidThermalStateProvider";
}

int32_t AndroidThermalStateProvider::GetThermalState() {
    if (!_isSupportedCache) return Unsupported;
    int32_t value = Unsupported;
    // A support object that cannot be made or answer counts as an unsupported device.
    try {
        // Built on first use, so a provider that is never asked makes no Java calls.
        if (!_support) {
            Engine::Android::AndroidJavaObject activity =
                Engine::Android::AndroidJavaClass(Engine::Android::AndroidRuntime::PlayerClassName)
                    .GetStatic<Engine::Android::AndroidJavaObject>("currentActivity");
            _support.emplace(ClassName, activity);
        }
        value = _support->Call<int32_t>("tryGetThermalStateValue");
    } catch (const std::exception& e) {
        MemoryTelemetryLog::Warn(TAG, std::string("Thermal state unavailable: ") + e.what());
        value = Unsupported;
    }
    // Reached by an answer of -2 and by a caught exception alike, so a single failure is final for
    // this provider. A value of -1 passes through and the next call asks again. The flag is a
    // member, so a new provider starts out asking.
    if (value == Unsupported) {
        _isSupportedCache = false;
        _support.reset();
    }
    return value;
}

// Both negative codes share one name, and a number outside -2 to 6, such as 7, gives "UNKNOWN".
std::string AndroidThermalStateDescriptor::Describe(int32_t value) const {
    switch (value) {
        case -2:
        case -1:
            return "GENERIC ERROR";
        case 0:
            return "NONE";
        case 1:
            return "LIGHT";
        case 2:
            return "MODERATE";
        case 3:
            return "SEVERE";
        case 4:
            return "CRITICAL";
        case 5:
            return "EMERGENCY";
        case 6:
            return "SHUTDOWN";
        default:
            return "UNKNOWN";
    }
}

ThermalStateService::ThermalStateService(std::unique_ptr<IThermalStateProvider> provider,
                                         std::unique_ptr<IThermalStateDescriptor> descriptor)
    : _provider(std::move(provider)), _descriptor(std::move(descriptor)) {}

ThermalStateService ThermalStateService::ForAndroid() {
    return ThermalStateService(std::make_unique<AndroidThermalStateProvider>(),
                               std::make_unique<AndroidThermalStateDescriptor>());
}

int32_t ThermalStateService::GetThermalState() {
    return _provider ? _provider->GetThermalState() : AndroidThermalStateProvider::Unsupported;
}

// Reads the state once, so the number and the name always belong together. With no provider the
// pair is -2 and "GENERIC ERROR"; with no descriptor the name is "UNKNOWN" whatever the number.
std::pair<int32_t, std::string> ThermalStateService::GetThermalStateWithDescription() {
    const int32_t value = GetThermalState();
    return {value, _descriptor ? _descriptor->Describe(value) : std::string("UNKNOWN")};
}

}  // namespace Zantry::Moxel::Internal::Analytics
