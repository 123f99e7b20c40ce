/*
 * Collects device figures into one snapshot. Apart from the thermal state, each reading comes from
 * a replaceable source or, when that is empty, from a default reader. The sources and the optional
 * thermal service are process-wide, and GetSnapshot uses whatever is installed at that moment.
 */
#include "sdk/analytics/performance/FixedPointMetrics.h"

#include <cmath>
#include <memory>

#include "engine/core/SystemInfo.h"
#include "sdk/analytics/performance/FixedPointMetricsMemory.h"
#include "sdk/analytics/performance/ThermalStateService.h"
#include "sdk/core/utils/Audio.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
std::unique_ptr<ThermalStateService>& Thermal() {
    static auto* service = new std::unique_ptr<ThermalStateService>();
    return *service;
}

// Calls the fallback only when the source is empty, so a bound memory source also keeps the
// default reader from queueing a refresh.
template <class R, class F, class D>
R Read(const F& source, D fallback) {
    return source ? source() : fallback();
}
}  // namespace

FixedPointMetrics::Sources& FixedPointMetrics::Bindings() {
    static auto* sources = new Sources();
    return *sources;
}

ThermalStateService* FixedPointMetrics::ThermalService() {
    return Thermal().get();
}

void FixedPointMetrics::Internal::RemoveThermalState() {
    Thermal().reset();
}

void FixedPointMetrics::InitThermalState(bool enable) {
    // Destroys the old service before the new one is built; assignment alone would let the two
    // overlap.
    Thermal().reset();
    if (enable)
        Thermal() = std::make_unique<ThermalStateService>(ThermalStateService::ForAndroid());
    Read<int64_t>(Bindings().systemMemoryBytes, FixedPointMetricsMemory::GetSystemMemoryBytes);
}

FixedPointMetrics FixedPointMetrics::GetSnapshot() {
    const Sources& s = Bindings();
    FixedPointMetrics m;
    const int64_t system =
        Read<int64_t>(s.systemMemoryBytes, FixedPointMetricsMemory::GetSystemMemoryBytes);
    // A negative reading would turn into a huge unsigned number, so it becomes 0.
    m.SystemMemoryUsage = system > 0 ? static_cast<uint64_t>(system) : 0;
    m.MemoryUsage = Read<int64_t>(s.allocatedHeapBytes, Engine::SystemInfo::allocatedHeapBytes);
    const int32_t totalMb =
        Read<int32_t>(s.systemMemorySizeMb, Engine::SystemInfo::systemMemorySize);
    // Without a known total the fractions stay 0. The multiplication is done in double: 4096 MB
    // becomes 4294967296 bytes, beyond int32_t, and 1073741824 used bytes then give 0.25.
    if (totalMb >= 1) {
        const float total = static_cast<float>(totalMb * OneMegabyteInBytes);
        m.MemoryUsagePercent = std::fabs(static_cast<float>(m.MemoryUsage) / total);
        m.SystemMemoryUsagePercent = std::fabs(static_cast<float>(m.SystemMemoryUsage) / total);
    }
    m.BatteryLevel = Read<float>(s.batteryLevel, Engine::SystemInfo::batteryLevel);
    m.VolumeLevel = Read<int32_t>(s.volume, Core::Utils::Audio::GetVolume);
    m.ThermalState = Thermal() ? Thermal()->GetThermalState() : ThermalStateDisabled;
    return m;
}

}  // namespace Zantry::Moxel::Internal::Analytics
