#pragma once

#include <string>

namespace Engine {

// Folder operations. Failures throw IOException with the path and the system's reason.
class Directory {
public:
    static bool Exists(const std::string& path);
    // Creates the folder and any missing parents; an existing folder is fine.
    static void CreateDirectory(const std::string& path);
    // Without recursive, only an empty folder is removed. A missing folder is an error.
    static void Delete(const std::string& path, bool recursive = false);
};

}  // namespace Engine
