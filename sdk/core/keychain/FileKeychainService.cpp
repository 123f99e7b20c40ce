/*
 * Keeps the entries in a map in memory and mirrors them to one file through the given file system.
 * Construction checks its arguments and then calls Load, which fills the map or sets an unusable
 * file aside through Quarantine. Lookups read just the map under a shared lock. Changes edit the
 * map under the exclusive lock, call Save to write all of it, and put the old entry back if Save
 * returns false.
 */
#include "sdk/core/keychain/FileKeychainService.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/JsonUtility.h"
#include "engine/sys/File.h"
#include "engine/sys/InvalidDataException.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/io/IOHelpers.h"
#include "sdk/core/utils/FileNotFoundException.h"

namespace Zantry::Moxel::Core::Keychain {

using Diagnostics::CoreLogger;

namespace {
bool IsBlank(const std::string& s) {
    // An empty string counts as blank too, since all_of is true for an empty range. The unsigned
    // char parameter keeps isspace defined for bytes of 0x80 and above.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// {"keys":[...],"values":[...]}, paired by index. No record ("null") is an empty keychain.
std::map<std::string, std::string> Parse(const std::string& text) {
    const auto json = ::Engine::JsonUtility::ParseOrThrow<nlohmann::json>(text);
    std::map<std::string, std::string> out;
    if (json.is_null()) return out;
    if (!json.is_object())
        throw ::Engine::InvalidDataException("Keychain payload is not a record.");
    // A missing or null list reads as empty. Anything else that is not an array of strings makes
    // get throw, which Load treats as damage.
    auto list = [&](const char* name) {
        std::vector<std::string> items;
        auto it = json.find(name);
        if (it != json.end() && !it->is_null()) items = it->get<std::vector<std::string>>();
        return items;
    };
    const auto keys = list("keys");
    const auto values = list("values");
    // Must come before the pairing loop, which indexes values by the size of keys: 3 keys with 2
    // values would read past the end.
    if (keys.size() != values.size())
        throw ::Engine::InvalidDataException(
            "Keychain payload corrupted: keys.Count=" + std::to_string(keys.size()) +
            " != values.Count=" + std::to_string(values.size()) + ".");
    // emplace keeps the first entry and reports false for a repeated key, so a duplicate rejects
    // the whole payload instead of one value being picked silently.
    for (size_t i = 0; i < keys.size(); ++i)
        if (!out.emplace(keys[i], values[i]).second)
            throw ::Engine::ArgumentException(
                "An item with the same key has already been added. Key: " + keys[i]);
    return out;
}

// One pass fills both arrays, so equal indexes belong to the same entry: a=1 and b=2 become
// {"keys":["a","b"],"values":["1","2"]}. The map's sorted order makes equal contents give equal
// text.
std::string Serialize(const std::map<std::string, std::string>& cache) {
    nlohmann::json keys = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
    for (const auto& [k, v] : cache) {
        keys.push_back(k);
        values.push_back(v);
    }
    nlohmann::ordered_json record;
    record["keys"] = std::move(keys);
    record["values"] = std::move(values);
    // dump throws on text that is not valid UTF-8; Save turns that into false, and the change is
    // rolled back.
    return record.dump();
}
}  // namespace

FileKeychainService::FileKeychainService(std::shared_ptr<IO::ICompressedFileSystem> fileSystem,
                                         Compression::CompressionAlgo compressionAlgo)
    : FileKeychainService(std::move(fileSystem), DefaultFilePath(), compressionAlgo) {}

FileKeychainService::FileKeychainService(std::shared_ptr<IO::ICompressedFileSystem> fileSystem,
                                         std::string filePath,
                                         Compression::CompressionAlgo compressionAlgo)
    : filePath_(std::move(filePath)),
      fileSystem_(std::move(fileSystem)),
      compressionAlgo_(compressionAlgo) {
    // The checks read the members because the parameters have already been moved from.
    if (!fileSystem_)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'fileSystem')");
    if (IsBlank(filePath_))
        throw ::Engine::ArgumentException(
            "Path cannot be null or whitespace (Parameter 'filePath')");
    // Runs without lock_, as no other thread can hold this object during construction.
    Load();
}

std::string FileKeychainService::DefaultFilePath() {
    return ::Engine::Application::persistentDataPath() + "/" + FileName;
}

void FileKeychainService::Load() {
    std::string text;
    try {
        text = fileSystem_->ReadTextWithRecovery(filePath_);
    } catch (const Utils::FileNotFoundException&) {
        // A first start, not damage, so nothing is logged or moved. Handlers are tried in order,
        // so this one must stay ahead of the general one.
        return;
    } catch (const std::exception& e) {
        // This keychain never writes encrypted files and reads only here: whatever stops the
        // read (damage, an encrypted bit it cannot have set, an I/O error) would stop it at
        // every start, so the file is set aside and the keychain starts empty.
        CoreLogger::Core().Exception(
            e, "Failed to load keychain at " + filePath_ + "; quarantining the corrupted file.");
        Quarantine();
        return;
    }
    // Save writes at least {"keys":[],"values":[]}, even for an empty map, so an empty text is not
    // one of its results.
    if (text.empty()) {
        CoreLogger::Core().Error("Keychain at " + filePath_ +
                                 " is empty; quarantining the file rather than regenerating it.");
        Quarantine();
        return;
    }
    try {
        cache_ = Parse(text);
    } catch (const std::exception& e) {
        CoreLogger::Core().Exception(
            e, "Failed to parse keychain at " + filePath_ + "; quarantining the corrupted file.");
        cache_.clear();
        Quarantine();
    }
}

void FileKeychainService::Quarantine() {
    // A failed move is logged and goes no further, so construction still completes with an empty
    // map.
    try {
        if (::Engine::File::Exists(filePath_)) IO::IOHelpers::Quarantine(filePath_);
    } catch (const std::exception& e) {
        CoreLogger::Core().Exception(e, "Failed to quarantine corrupted keychain at " + filePath_);
    }
}

bool FileKeychainService::Save() {
    try {
        // Serialising inside the try makes a bad text and a failed write look the same to the
        // caller: false, with no log line from here.
        fileSystem_->WriteText(filePath_, Serialize(cache_), compressionAlgo_, false);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

::Engine::Task<void> FileKeychainService::WaitForReady(double, ::Engine::CancellationToken) {
    return ::Engine::Tasks::CompletedTask();
}

bool FileKeychainService::HasKey(const std::string& key) {
    std::shared_lock lock(lock_);
    return cache_.count(key) > 0;
}

std::string FileKeychainService::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    std::shared_lock lock(lock_);
    auto it = cache_.find(key);
    // The text is copied while the lock is held, so a later change cannot affect what the caller
    // received.
    return it == cache_.end() ? defaultValue : it->second;
}

bool FileKeychainService::SetString(const std::string& key, const std::string& value) {
    // Held across the edit, the save and the rollback, so no reader sees a value that is then
    // withdrawn.
    std::unique_lock lock(lock_);
    // Tells an absent key from one holding an empty text, which decides below between erasing and
    // restoring.
    std::optional<std::string> previous;
    if (auto it = cache_.find(key); it != cache_.end()) previous = it->second;
    cache_[key] = value;
    if (Save()) return true;
    if (previous)
        cache_[key] = *previous;
    else
        cache_.erase(key);
    return false;
}

bool FileKeychainService::DeleteKey(const std::string& key) {
    std::unique_lock lock(lock_);
    auto it = cache_.find(key);
    // An absent key already meets the request, so the file is not rewritten.
    if (it == cache_.end()) return true;
    // Taken out before the erase, which destroys the element and invalidates the iterator.
    std::string previous = std::move(it->second);
    cache_.erase(it);
    if (Save()) return true;
    cache_[key] = std::move(previous);
    return false;
}

void FileKeychainService::Dispose() {
    // Nothing needs flushing, because each successful change was written before its call returned.
    disposed_.exchange(true);
}

}  // namespace Zantry::Moxel::Core::Keychain
