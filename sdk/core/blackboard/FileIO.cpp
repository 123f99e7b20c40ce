/*
 * Locates, reads and replaces the one file behind the persisted table. Load turns the file, or a
 * whole sibling when the file is missing, into a map, and reports std::exception failures to the
 * log rather than to the caller. Saving takes two calls in order: WriteTemporary makes the
 * sibling, then ReplaceWithTemporary publishes it or DiscardTemporary drops it. The write calls
 * let exceptions through, so their caller has to catch them. The kept folder is process-wide state
 * under its own mutex, apart from any FileIO object.
 */
#include "sdk/core/blackboard/FileIO.h"

#include <filesystem>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/storage/JsonUtility.h"
#include "engine/sys/AtomicReplace.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"
#include "engine/sys/FileWriter.h"
#include "sdk/core/diagnostics/BlackboardLogger.h"
#include "sdk/core/io/IOHelpers.h"

namespace Zantry::Moxel::Common {

using Core::Diagnostics::BlackboardLogger;

namespace {
// An unset optional means the folder has not been read yet; an empty string would still count as
// kept.
struct FolderCache {
    std::mutex mutex;
    std::optional<std::string> folder;
};
FolderCache& Folder() {
    static FolderCache cache;
    return cache;
}

std::string ParentFolder(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}
}  // namespace

FileIO::FileIO(std::string filePath) : filePath_(std::move(filePath)) {}

void FileIO::CacheFolderPath() {
    // Read before the mutex is taken, so the engine call does not run under it. A folder kept
    // earlier is replaced.
    std::string folder = ::Engine::Application::persistentDataPath();
    FolderCache& cache = Folder();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.folder = std::move(folder);
}

std::string FileIO::DefaultFilePath() {
    FolderCache& cache = Folder();
    {
        // The inner block gives the mutex back before CacheFolderPath locks it again; std::mutex
        // is not recursive, so holding it across that call would deadlock. A kept folder "/data"
        // gives "/data/blackboardData.json".
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.folder) return *cache.folder + "/" + FileName;
    }
    CacheFolderPath();
    std::lock_guard<std::mutex> lock(cache.mutex);
    return *cache.folder + "/" + FileName;
}

void FileIO::ForgetFolderPath() {
    FolderCache& cache = Folder();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.folder.reset();
}

// Fills a local map and moves it out only at the end, so the caller's table is untouched when this
// returns false. One nested object or array rejects the whole text: {"a": 1, "b": null} gives a ->
// "1" and b -> "", while {"a": 1, "b": []} gives nothing.
bool FileIO::Parse(const std::string& text, std::map<std::string, std::string>& table) {
    const auto json = ::Engine::JsonUtility::ParseOrDiscard<nlohmann::json>(text);
    if (json.is_discarded() || !json.is_object()) return false;
    std::map<std::string, std::string> out;
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& value = it.value();
        // The order of the tests matters. dump() would put quotes around a string, and null is
        // also a primitive, so it would otherwise be stored as the text null.
        if (value.is_string())
            out[it.key()] = value.get<std::string>();
        else if (value.is_null())
            out[it.key()] = "";
        else if (value.is_primitive())
            // A number or boolean written by hand still reads as its JSON text.
            out[it.key()] = value.dump();
        else
            return false;
    }
    table = std::move(out);
    return true;
}

std::map<std::string, std::string> FileIO::Load() const {
    auto& log = BlackboardLogger::Main();
    try {
        // A save killed mid-write leaves its unique temporary behind; the load comes before
        // this process saves, so none of them is still being written.
        ::Engine::RemoveStaleTemporaries(filePath_);
        ::Engine::RemoveStaleTemporaries(TemporaryPath());
        const std::string folder = ParentFolder(filePath_);
        if (!::Engine::Directory::Exists(folder) || !::Engine::File::Exists(filePath_)) {
            // Only a first save cut short before its rename leaves the sibling alone; a
            // whole sibling is the newest table there is.
            const std::string temporary = TemporaryPath();
            std::map<std::string, std::string> table;
            if (::Engine::File::Exists(temporary)) {
                const std::string text = ::Engine::File::ReadAllText(temporary);
                // A cut or empty sibling falls through to the log line below and gives an empty
                // table.
                if (!text.empty() && Parse(text, table)) {
                    log.WarnTag(Tag,
                                "Blackboard persistent data file is missing; reading the "
                                "whole copy its last save left\nPath: " +
                                    temporary);
                    return table;
                }
            }
            log.InfoTag(Tag, "Blackboard persistent data path is invalid\nPath: " + filePath_ +
                                 "\nReturning empty data.");
            return {};
        }
        const std::string text = ::Engine::File::ReadAllText(filePath_);
        // An empty file counts as no data and stays in place; it is not moved aside as unreadable.
        if (text.empty()) {
            log.InfoTag(Tag, "Blackboard has no persistent data, returning empty data.");
            return {};
        }
        std::map<std::string, std::string> table;
        if (!Parse(text, table)) {
            // Kept aside rather than overwritten by the next save, and never logged: the
            // table may hold account state.
            std::string movedTo;
            // Has its own try so that a failed move still reaches the log line below, which then
            // leaves out the new path.
            try {
                movedTo = Core::IO::IOHelpers::Quarantine(filePath_);
            } catch (const std::exception& e) {
                log.ErrorTagFormat(Tag, "Blackboard could not move the unreadable file aside:\n{0}",
                                   {e});
            }
            log.ErrorTag(Tag, "Blackboard failed to read the persistent data (" +
                                  std::to_string(text.size()) + " bytes)" +
                                  (movedTo.empty() ? "" : "; the file was moved to " + movedTo) +
                                  ". Persistent data starts empty.");
            return {};
        }
        return table;
    } catch (const std::exception& e) {
        log.ErrorTagFormat(Tag, "Blackboard data read failed with exception:\n{0}", {e});
        return {};
    }
}

void FileIO::WriteTemporary(const std::string& text) {
    const std::string folder = ParentFolder(filePath_);
    // A bare file name has an empty parent path, so there is no folder to create.
    if (!folder.empty()) ::Engine::Directory::CreateDirectory(folder);
    ::Engine::File::ReplaceAtomically(TemporaryPath(), text);
}

void FileIO::ReplaceWithTemporary() {
    // A rename over the file: there is no moment without a whole file.
    ::Engine::File::Move(TemporaryPath(), filePath_, true);
    // The rename changes the folder's entry, not the file's contents, so the folder is flushed too
    // for the new name to last through a power loss.
    const std::string folder = ParentFolder(filePath_);
    if (!folder.empty()) ::Engine::File::FlushToDevice(folder);
}

void FileIO::DiscardTemporary() {
    ::Engine::File::Delete(TemporaryPath());
}

// The sibling has to go as well: with the file missing, Load would read a whole sibling and bring
// the deleted table back.
void FileIO::DeleteFiles() {
    ::Engine::File::Delete(filePath_);
    ::Engine::File::Delete(TemporaryPath());
}

}  // namespace Zantry::Moxel::Common
