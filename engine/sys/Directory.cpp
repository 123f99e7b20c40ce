/*
 * Tests, creates and removes folders through stat and std::filesystem, turning error codes into
 * exceptions by way of FileSupport::Fail.
 */
#include "engine/sys/Directory.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "engine/sys/FileSupport.h"

namespace Engine {

namespace fs = std::filesystem;
using FileSupport::Fail;

// stat follows symbolic links, so a link to a folder counts. Any stat error, such as denied
// access, reads as false.
bool Directory::Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void Directory::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Fail("Create folder", path, ec.value());
    // Confirms the result itself, so a path that is not a folder fails even when ec is clear.
    if (!Exists(path)) Fail("Create folder", path, ENOTDIR);
}

void Directory::Delete(const std::string& path, bool recursive) {
    // fs::remove does not treat a missing path as an error, so that case is caught here; a plain
    // file is refused too.
    if (!Exists(path)) Fail("Delete folder", path, ENOENT);
    std::error_code ec;
    if (recursive)
        fs::remove_all(path, ec);
    else
        fs::remove(path, ec);
    if (ec) Fail("Delete folder", path, ec.value());
}

}  // namespace Engine
