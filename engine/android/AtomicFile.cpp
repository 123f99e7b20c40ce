#include "engine/android/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace Engine::Android {

namespace fs = std::filesystem;

namespace {
std::atomic<unsigned> tempCounter{0};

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
    const fs::path folder = file.parent_path();
    if (!MakeFolders(folder, error)) return false;
    const fs::path temp =
        file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
    size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string why = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return Fail(error, "cannot write " + temp.string() + ": " + why);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, "cannot flush " + temp.string() + ": " + why);
    }
    ::close(fd);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + file.string() + ": " + why);
    }
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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
