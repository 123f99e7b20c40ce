#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::Android {

// The device facts this Linux build cannot read from a phone, and the switches tests use.
// Defaults answer like a current, plain device; Reset() brings them back. Thread-safe.
class AndroidSettings {
public:
    static constexpr int32_t kDefaultSdkInt = 34;
    static constexpr int32_t FLAG_ALLOW_BACKUP = 0x8000;
    static constexpr int32_t FLAG_FULL_BACKUP_ONLY = 0x4000000;

    static void Reset();

    // Build.VERSION.SDK_INT.
    static int32_t SdkInt();
    static void SetSdkInt(int32_t value);

    // Build.MANUFACTURER and Build.MODEL; by default read from the machine.
    static void SetManufacturer(std::optional<std::string> value);
    static void SetModel(std::optional<std::string> value);
    static std::optional<std::string> ManufacturerOverride();
    static std::optional<std::string> ModelOverride();

    // Where the machine's files (/etc/machine-id, /proc/meminfo, /sys/...) are read from;
    // "/" by default. Tests point it at a folder of fake files.
    static void SetSystemRoot(const std::filesystem::path& root);
    static std::filesystem::path SystemPath(const std::string& absolutePath);

    // Locale.getDefault(); by default the process locale (LC_ALL, LC_MESSAGES, LANG).
    // A POSIX name such as "fr_FR" or "pt_BR.UTF-8".
    static void SetLocale(std::optional<std::string> posixName);
    static std::optional<std::string> LocaleOverride();

    // The advertising id (by default one made once per install) and the user's
    // limit-ad-tracking switch (when on, the id reads as all zeros, as on current devices).
    static void SetAdvertisingId(std::optional<std::string> id);
    static std::optional<std::string> AdvertisingIdOverride();
    static void SetLimitAdTracking(bool limited);
    static bool LimitAdTracking();

    // The app-set id (by default one made once per install) and its scope (1 app, 2
    // developer).
    static void SetAppSetId(std::optional<std::string> id);
    static std::optional<std::string> AppSetIdOverride();
    static void SetAppSetScope(int32_t scope);
    static int32_t AppSetScope();

    // The merged manifest's facts in ApplicationInfo: `flags` (allow-backup by default) and
    // `backupAgentName` (none by default).
    static void SetApplicationInfo(int32_t flags, std::optional<std::string> backupAgentName);
    static int32_t ApplicationFlags();
    static std::optional<std::string> BackupAgentName();

    // Whether the engine player has a current activity (false: currentActivity is null).
    static void SetActivityAvailable(bool available);
    static bool ActivityAvailable();

    // Makes every shared-preferences disk write fail (commit answers false).
    static void SetSharedPreferencesWritesFail(bool fail);
    static bool SharedPreferencesWritesFail();
};

}  // namespace Engine::Android
