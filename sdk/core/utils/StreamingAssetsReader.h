#pragma once

#include <string>

#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Utils {

// Reads a file that ships with the application.
class StreamingAssetsReader {
public:
    // A path starting with "jar" or "http" (inside the package, or a web address) is
    // fetched with a web GET and fails with "Couldn't read file\nURL: <url>\nReason:
    // <error>"; any other path is read from the file system, off the calling thread.
    static ::Engine::Task<std::string> ReadAllText(const std::string& path);
};

}  // namespace Zantry::Moxel::Core::Utils
