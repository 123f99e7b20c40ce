/*
 * Reads, writes, moves and deletes whole files with POSIX calls, using the FileSupport helpers for
 * opening, full writes and error reports. Text calls convert and pass on to the byte calls, and
 * plain writes and appends share one routine that differs only in the open flags. Atomic
 * replacement is left to ReplaceFileAtomically. The async calls run the blocking versions through
 * Tasks::Run with their own copies of the arguments.
 */
#include "engine/sys/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/sys/AtomicReplace.h"
#include "engine/sys/Crypto.h"
#include "engine/sys/FileSupport.h"
#include "engine/sys/Tasks.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using namespace FileSupport;

void WriteFile(const char* op, const std::string& path, std::span<const uint8_t> data, int flags) {
    Fd f{OpenOrFail(op, path, O_WRONLY | O_CREAT | flags)};
    WriteFully(op, path, f.fd, data.data(), data.size());
    // Takes the descriptor out of the guard so that close runs once and its result can be checked:
    // some file systems report a failed write only at close. If WriteFully throws, the guard still
    // closes it.
    const int fd = std::exchange(f.fd, -1);
    if (::close(fd) != 0) Fail(op, path, errno);
}

}  // namespace

std::vector<uint8_t> File::ReadAllBytes(const std::string& path) {
    Fd f{OpenOrFail("Read", path, O_RDONLY)};
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) Fail("Read", path, errno);
    // Opening a folder read-only succeeds, so it has to be refused after the open.
    if (S_ISDIR(st.st_mode)) Fail("Read", path, EISDIR);
    std::vector<uint8_t> data;
    // The size is only a hint for the allocation. The file may grow or shrink meanwhile, and some
    // special files report 0, so the loop reads until the end.
    data.reserve(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(f.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Read", path, errno);
        }
        if (n == 0) break;
        data.insert(data.end(), chunk, chunk + n);
    }
    return data;
}

std::string File::ReadAllText(const std::string& path) {
    const std::vector<uint8_t> data = ReadAllBytes(path);
    size_t skip = 0;
    // The size test comes first, so files under three bytes are not indexed past their end. EF BB
    // BF 41 comes back as "A".
    if (data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) skip = 3;
    return std::string(data.begin() + static_cast<std::ptrdiff_t>(skip), data.end());
}

void File::WriteAllBytes(const std::string& path, std::span<const uint8_t> data) {
    WriteFile("Write", path, data, O_TRUNC);
}
void File::WriteAllText(const std::string& path, std::string_view text) {
    WriteAllBytes(path, Bytes(text));
}
// O_APPEND makes the kernel place each write at the current end of the file, even if another
// writer has extended it since the open.
void File::AppendAllBytes(const std::string& path, std::span<const uint8_t> data) {
    WriteFile("Append", path, data, O_APPEND);
}
void File::AppendAllText(const std::string& path, std::string_view text) {
    AppendAllBytes(path, Bytes(text));
}

void File::ReplaceAtomically(const std::string& path, std::span<const uint8_t> data) {
    std::string error;
    if (!ReplaceFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()),
            &error))
        throw IOException("Replace: " + error);
}

void File::ReplaceAtomically(const std::string& path, std::string_view text) {
    ReplaceAtomically(path, Bytes(text));
}

// Follows symbolic links: a link to a regular file counts, a dangling one does not.
bool File::Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void File::Delete(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, so a link to a folder is removed as a link and a dangling
    // link can be deleted.
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        Fail("Delete", path, errno);
    }
    if (S_ISDIR(st.st_mode)) Fail("Delete", path, EISDIR);
    // The file may vanish after the lstat; the goal is then met, so ENOENT is no error.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("Delete", path, errno);
}

void File::Move(const std::string& from, const std::string& to, bool overwrite) {
    // Exists accepts regular files only, so a folder as source is reported as missing.
    if (!Exists(from)) Fail("Move", from, ENOENT);
    if (!overwrite) {
        struct stat st {};
        // lstat also notices a dangling link at the destination, which rename would replace.
        if (::lstat(to.c_str(), &st) == 0) Fail("Move", to, EEXIST);
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    // rename cannot cross file systems and says so with EXDEV; the copy below handles that case
    // alone.
    if (errno != EXDEV) Fail("Move", from, errno);
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) Fail("Move", to, ec.value());
    // The source goes only after the copy has succeeded, so a failed copy does not cost the
    // original. If this unlink fails, both files remain.
    if (::unlink(from.c_str()) != 0) Fail("Move", from, errno);
}

void File::FlushToDevice(const std::string& path) {
    // fsync acts on the file, not on one descriptor's writes, so opening read-only is enough to
    // flush data written earlier.
    Fd f{OpenOrFail("Flush", path, O_RDONLY)};
    SyncOrFail("Flush", path, f.fd);
}

int64_t File::Length(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) Fail("Length", path, errno);
    return st.st_size;
}

Task<std::vector<uint8_t>> File::ReadAllBytesAsync(const std::string& path,
                                                   CancellationToken token) {
    // Captures path by value, because the caller's string may be gone when the work runs.
    return Tasks::Run([path] { return ReadAllBytes(path); }, token);
}

Task<std::string> File::ReadAllTextAsync(const std::string& path, CancellationToken token) {
    return Tasks::Run([path] { return ReadAllText(path); }, token);
}

Task<void> File::WriteAllBytesAsync(const std::string& path, std::vector<uint8_t> data,
                                    CancellationToken token) {
    // The buffer moves into the closure, which keeps it alive until the write is done without
    // another copy.
    return Tasks::Run([path, data = std::move(data)] { WriteAllBytes(path, data); }, token);
}

}  // namespace Engine
