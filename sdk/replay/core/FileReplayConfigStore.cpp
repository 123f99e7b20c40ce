#include "sdk/replay/core/FileReplayConfigStore.h"

#include <filesystem>

#include "engine/core/Exceptions.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"

namespace OstrimCore {

FileReplayConfigStore::FileReplayConfigStore(std::string path) : path_(std::move(path)) {
    if (path_.empty())
        throw Engine::ArgumentException("Cache path is required. (Parameter 'path')");
}

std::optional<std::string> FileReplayConfigStore::Read() {
    try {
        if (!Engine::File::Exists(path_)) return std::nullopt;
        return Engine::File::ReadAllText(path_);
    } catch (const Engine::IOException&) {
        return std::nullopt;
    }
}

void FileReplayConfigStore::Write(const std::string& body) {
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!folder.empty() && !Engine::Directory::Exists(folder))
        Engine::Directory::CreateDirectory(folder);
    Engine::File::ReplaceAtomically(path_, body);
}

void FileReplayConfigStore::Clear() {
    try {
        Engine::File::Delete(path_);
    } catch (const Engine::IOException&) {
    }
}

}  // namespace OstrimCore
