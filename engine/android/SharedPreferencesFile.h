#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Engine::Android {

// The store behind SharedPreferences: a map kept in memory and in one file, replaced
// atomically at every write. Commit writes synchronously and reports the outcome; apply
// changes memory at once and writes on the background writer. A failed commit leaves the
// memory as the file is, so a value is never reported as kept when it is not. Thread-safe.
class SharedPreferencesFile : public std::enable_shared_from_this<SharedPreferencesFile> {
public:
    using Value = std::variant<std::string, int32_t, int64_t>;
    // Key -> new value, or none to remove it.
    using Changes = std::map<std::string, std::optional<Value>>;

    // The process's one instance for this file, read on first use.
    static std::shared_ptr<SharedPreferencesFile> Open(const std::filesystem::path& file);
    // Drops the process's instances, as a new process would start without them.
    static void ForgetOpenFiles();
    // A separate instance that reads the file now.
    static std::shared_ptr<SharedPreferencesFile> Load(const std::filesystem::path& file);

    const std::filesystem::path& path() const { return path_; }
    std::optional<Value> Get(const std::string& key) const;
    std::map<std::string, Value> Entries() const;

    bool Commit(const Changes& changes);
    void Apply(const Changes& changes);

    // The file's text for a map, and back (lines that cannot be read are skipped and
    // counted in `badLines`).
    static std::string Serialize(const std::map<std::string, Value>& entries);
    static std::map<std::string, Value> Parse(const std::string& text, int* badLines);

    explicit SharedPreferencesFile(std::filesystem::path file);

private:
    void ReadFromDisk();
    void WriteApplied();
    bool WriteLocked(const std::map<std::string, Value>& entries);

    std::filesystem::path path_;
    mutable std::mutex memoryMutex_;
    std::map<std::string, Value> entries_;
    uint64_t memoryGeneration_ = 0;
    bool unreadable_ = false;
    std::mutex diskMutex_;
    uint64_t diskGeneration_ = 0;
};

}  // namespace Engine::Android
