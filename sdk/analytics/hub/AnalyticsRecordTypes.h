#pragma once

namespace Zantry::Moxel::Internal::Analytics {

// Registers the analytics records that remote configuration and the settings asset are read
// into under their full type names. Idempotent.
void RegisterAnalyticsRecordTypes();

}  // namespace Zantry::Moxel::Internal::Analytics
