/*
 * Wraps open, write and fsync so that failures become an IOException carrying the operation, the
 * path and the system's text. Callers hold the descriptor from OpenOrFail in an Fd, which closes
 * it when the scope ends.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Exceptions.h"

// Small POSIX helpers shared by the file classes.
namespace Engine::FileSupport {

// Takes the error as an argument, so errno is read before building the message can change it.
[[noreturn]] inline void Fail(const char* op, const std::string& path, int error) {
    throw IOException(std::string(op) + " failed for '" + path + "': " + std::strerror(error));
}

// Closes on every path.
struct Fd {
    // Negative means nothing to close; set it to -1 when closing by hand, or the destructor closes
    // the number again.
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

inline int OpenOrFail(const char* op, const std::string& path, int flags) {
    int fd;
    // O_CLOEXEC keeps the descriptor from programs started with exec. The mode matters only when
    // O_CREAT creates the file, and the umask reduces it.
    do fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) Fail(op, path, errno);
    return fd;
}

inline void WriteFully(const char* op, const std::string& path, int fd, const uint8_t* data,
                       size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(op, path, errno);
        }
        // write may accept only part: if 40 of 100 bytes go through, the next round sends the
        // remaining 60.
        data += n;
        size -= static_cast<size_t>(n);
    }
}

inline void SyncOrFail(const char* op, const std::string& path, int fd) {
    if (::fsync(fd) != 0) Fail(op, path, errno);
}

// Returns a view without copying, so the text must outlive it.
inline std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace Engine::FileSupport
