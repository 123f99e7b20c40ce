#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/blackboard/FileIO.h"

namespace Zantry::Moxel::Common {

// The persisted layer of the Blackboard: key -> JSON text of the value, loaded from its
// file when made and saved after each change by a save loop on the thread pool.
//
// Locks: the data lock guards the table, the save lock the dirty and running flags. The
// save lock is never held while the file is written; the data lock is held only to copy
// the table and for the rename that publishes a save (so a clear cannot be undone by a
// save that copied the table before it).
class PersistentData : public std::enable_shared_from_this<PersistentData> {
public:
    static constexpr const char* Tag = "Blackboard/PersistentData";

    // Loads the table from the file at once.
    explicit PersistentData(std::shared_ptr<FileIO> fileIO);
    PersistentData(const PersistentData&) = delete;
    PersistentData& operator=(const PersistentData&) = delete;

    // The JSON text of the key; none when absent or empty.
    std::optional<std::string> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    // Stores the text, logs it and requests a save.
    void Set(const std::string& key, std::string jsonText);
    // The two halves of Set, for a caller that stores under a lock of its own and logs and
    // saves once it has let go of it.
    void Store(const std::string& key, std::string jsonText);
    void NoteStored(const std::string& key);

    // True when an entry was removed (a save is then requested).
    bool Remove(const std::string& key);
    // Empties the table and deletes the file; no save is requested.
    void Clear();

    // Marks the table dirty and starts the save loop unless it runs.
    void RequestSave();

    // A copy of the table.
    std::map<std::string, std::string> Snapshot() const;
    const FileIO& File() const { return *fileIO_; }

    // Waits until no save loop runs (tests, and a caller that must see the file written).
    // False when one still runs after the limit.
    bool WaitForSaves(std::chrono::milliseconds limit) const;

private:
    void SaveLoop();
    void SavePass();

    std::shared_ptr<FileIO> fileIO_;

    mutable std::mutex dataMutex_;
    std::map<std::string, std::string> data_;
    // Counts the clears, so a save that copied the table before one does not publish.
    uint64_t clears_ = 0;

    mutable std::mutex saveMutex_;
    mutable std::condition_variable saveIdle_;
    bool dirty_ = false;
    bool saveRunning_ = false;
};

}  // namespace Zantry::Moxel::Common
