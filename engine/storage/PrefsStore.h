#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// One key-value database file with an in-memory copy of every value.
//
// Reads and writes go to the copy, so a set is visible at once and a read never touches
// the disk. Save() writes every change since the previous save in one SQLite transaction
// (WAL journal), so a process killed at any point reopens with exactly the values of the
// last completed save. The commit itself skips fsync (synchronous=NORMAL): it is safe
// against a process crash when Save() returns, and a background connection checkpoints the
// journal shortly after, which makes it safe against a power loss too, without making the
// caller's thread wait for the device. Safe to use from any thread.
class PrefsStore {
public:
    static constexpr const char* kFileName = "PlayerPrefs.sqlite";

    // Opens or creates the database in `directory` and reads it into memory. A damaged file
    // is moved aside (one error line) and the store starts empty. When the file cannot be
    // opened at all the store keeps its values in memory only and Save() reports false.
    explicit PrefsStore(const std::string& directory);
    // Saves what was not saved yet, then closes the database.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A value stored as another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last save; true when they are in the database. A failed
    // write keeps the changes for the next save.
    bool Save();

    const std::string& databasePath() const;
    // Checkpoints of the journal made so far (tests).
    int checkpointCount() const;
    // Tests: the next `count` openings of a checkpoint connection fail.
    static void FailCheckpointOpensForTesting(int count);
    // False when the store runs in memory only.
    bool isPersistent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
