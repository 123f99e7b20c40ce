#include "engine/android/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/sys/AtomicReplace.h"

namespace Engine::Android {

namespace fs = std::filesystem;

namespace {

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

bool MakeFolders(const fs::path& folder, std::string* error) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!MakeFolders(folder.parent_path(), error)) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return Fail(error, "cannot create " + folder.string() + ": " + std::strerror(errno));
    if (!fs::is_directory(folder, ec)) return Fail(error, folder.string() + " is not a folder");
    return true;
}
}  // namespace

bool AtomicFile::Write(const fs::path& file, const std::string& content, std::string* error) {
    if (!MakeFolders(file.parent_path(), error)) return false;
    return ReplaceFileAtomically(file.string(), content, error);
}

std::optional<std::string> AtomicFile::Read(const fs::path& file, std::string* error) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    return s.str();
}

}  // namespace Engine::Android
