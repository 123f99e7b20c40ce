#pragma once

namespace Zantry::Identity::StickyId::Android {

// Asks Android's Key/Value backup service to back the identity preferences up, counting
// the requests in "zantry_identity_backup_metrics". Main thread only.
class AndroidStickyIdBackup {
public:
    static constexpr const char* MetricsPrefsName = "zantry_identity_backup_metrics";
    static constexpr const char* RequestCountKey = "request_count";
    static constexpr const char* LastRequestedAtKey = "last_requested_at";

    // True when a backup was requested.
    static bool RequestBackup();
    // Drops the handles kept for the process, as a new process starts.
    static void ResetProcessState();
};

}  // namespace Zantry::Identity::StickyId::Android
