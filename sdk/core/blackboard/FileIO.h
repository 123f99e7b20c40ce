#pragma once

#include <map>
#include <string>

namespace Zantry::Moxel::Common {

// The Blackboard's file: "<persistent data folder>/blackboardData.json", one indented JSON
// object whose members hold the JSON text of each persisted value as a string.
//
// A save writes the whole table to the ".tmp" sibling, flushes it to the device and renames
// it over the file, so the file is always either the old table or the new one. Only a first
// save interrupted before its rename leaves a ".tmp" without a file; loading then reads
// the sibling when it is whole.
class FileIO {
public:
    static constexpr const char* FileName = "blackboardData.json";
    static constexpr const char* TemporarySuffix = ".tmp";
    static constexpr const char* Tag = "Blackboard/FileIO";

    explicit FileIO(std::string filePath);
    virtual ~FileIO() = default;
    FileIO(const FileIO&) = delete;
    FileIO& operator=(const FileIO&) = delete;

    // Reads the engine's persistent data folder and keeps it for the process. Main thread,
    // at load; a Blackboard used before that reads the folder on first use.
    static void CacheFolderPath();
    // The file under the kept folder (read now when none is kept).
    static std::string DefaultFilePath();
    // Drops the kept folder, as a new process would start (tests).
    static void ForgetFolderPath();

    const std::string& FilePath() const { return filePath_; }
    std::string TemporaryPath() const { return filePath_ + TemporarySuffix; }

    // The persisted table; every failure gives an empty table and its log line. Temporaries
    // an interrupted save left beside the file are removed first. A file that
    // does not parse is moved aside to path + ".corrupt-" + UTC "yyyyMMddHHmmssfff".
    std::map<std::string, std::string> Load() const;

    // Writes the text to the ".tmp" sibling and flushes it to the device.
    virtual void WriteTemporary(const std::string& text);
    // Renames the sibling over the file and flushes the folder.
    virtual void ReplaceWithTemporary();
    // Deletes the sibling a save wrote but may not publish.
    virtual void DiscardTemporary();
    // Deletes the file and its sibling.
    virtual void DeleteFiles();

private:
    // The table in `text`; none when it is not a JSON object of scalar values.
    static bool Parse(const std::string& text, std::map<std::string, std::string>& table);

    std::string filePath_;
};

}  // namespace Zantry::Moxel::Common
