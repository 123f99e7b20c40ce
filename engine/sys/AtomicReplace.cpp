/*
 * Replaces a file so that readers see either the old content or the new, never a part. The data
 * goes to a temporary in the same folder, is flushed and closed, then renamed over the target, and
 * finally the folder is flushed. A process that stops before the rename leaves its temporary
 * behind; RemoveStaleTemporaries finds such files by name, so the name builder and the matchers
 * must agree.
 */
#include "engine/sys/AtomicReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/sys/Crypto.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTempSuffix = ".tmp";
constexpr size_t kNonceHexLength = 12;

// Returns false so that callers can report and leave in one statement; error may be null.
bool Fail(std::string* error, const std::string& what, int code) {
    if (error) *error = what + ": " + std::strerror(code);
    return false;
}

std::string Folder(const std::string& path) {
    const std::string parent = fs::path(path).parent_path().string();
    // A bare file name has an empty parent, which stands for the current directory.
    return parent.empty() ? "." : parent;
}

// "<file>.<12 hex digits>.tmp": unique per replacement, so two writers never share one.
std::string TemporaryFor(const std::string& path) {
    static const char* hex = "0123456789abcdef";
    std::string temp = path + ".";
    // Six random bytes give two digits each, so 0xa7 adds "a7".
    for (uint8_t b : Crypto::RandomBytes(kNonceHexLength / 2)) {
        temp += hex[b >> 4];
        temp += hex[b & 15];
    }
    return temp + kTempSuffix;
}

bool IsTemporaryOf(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".";
    // Checking the length first keeps the later offsets in range. For "a.xml" it must be 6 + 12 +
    // 4 = 22.
    if (name.size() != prefix.size() + kNonceHexLength + std::strlen(kTempSuffix)) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - std::strlen(kTempSuffix), std::string::npos, kTempSuffix) != 0)
        return false;
    for (size_t i = prefix.size(); i < prefix.size() + kNonceHexLength; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// The form the shared-preferences writer used before: "<file>.tmp-<pid>-<n>".
bool IsEarlierTemporaryOf(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".tmp-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    bool dash = false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        // One dash is accepted, after at least one digit: "12-3" passes, while "-3", "12-" and
        // "12" do not.
        if (name[i] == '-' && !dash && i > prefix.size()) {
            dash = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return dash && name.back() != '-';
}

}  // namespace

// Until the rename succeeds the old file is untouched and a failure removes the temporary. A
// failure in the folder steps afterwards also returns false, though the new content is already in
// place.
bool ReplaceFileAtomically(const std::string& path, std::string_view data, std::string* error) {
    // Owner-only unless the file already grants more (or less): a replace never widens access.
    mode_t mode = 0600;
    struct stat st {};
    // The mask keeps the permission bits and drops the file type.
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    const std::string temp = TemporaryFor(path);
    // O_EXCL refuses an existing name, so another writer's file is never overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot create " + temp, errno);
    // Takes the error code as a value because close and unlink may change errno.
    const auto abandon = [&](const std::string& what, int code) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what, code);
    };
    // fchmod, not the open's mode: the process's umask must not change the bits.
    if (::fchmod(fd, mode) != 0) return abandon("cannot set the mode of " + temp, errno);
    size_t written = 0;
    // A write may take only part of the data, so the loop continues from what was written. Empty
    // data skips it and yields an empty file.
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A result of zero sets no errno, so EIO is reported.
        if (n <= 0) return abandon("cannot write " + temp, n < 0 ? errno : EIO);
        written += static_cast<size_t>(n);
    }
    // Must come before the rename, or a crash could leave the final name on incomplete data.
    if (::fsync(fd) != 0) return abandon("cannot flush " + temp, errno);
    // Handled without abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp, code);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + path, code);
    }
    // The rename itself lasts only once the folder is flushed.
    const std::string folder = Folder(path);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Fail(error, "cannot open the folder " + folder, errno);
    if (::fsync(dir) != 0) {
        const int code = errno;
        ::close(dir);
        return Fail(error, "cannot flush the folder " + folder, code);
    }
    ::close(dir);
    return true;
}

// Must not run during a replacement of the same path, whose live temporary would match too.
// Returns 0 if the folder cannot be read.
int RemoveStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string name = file.filename().string();
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(Folder(path), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!IsTemporaryOf(entry, name) && !IsEarlierTemporaryOf(entry, name)) continue;
        std::error_code removeError;
        // A directory with a matching name is left alone, and a file that cannot be removed is
        // skipped and not counted.
        if (it->is_regular_file(removeError) && fs::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

}  // namespace Engine
