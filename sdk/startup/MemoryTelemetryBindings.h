#pragma once

namespace Zantry::Moxel {

// Binds the memory telemetry to the SDK host: its configuration, crash keys and routines,
// the ad trackers' memory contexts and the crash reporter's refresh of the low-memory keys.
// A binding already set (by another module or a test) is kept.
void BindMemoryTelemetry();

}  // namespace Zantry::Moxel
