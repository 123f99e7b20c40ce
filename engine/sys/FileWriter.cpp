/*
 * Collects small writes in memory and passes them to the descriptor when they no longer fit, on
 * Flush or on Close. Write, Flush and Close share fd_, where -1 means closed, and buffer_, which
 * holds bytes accepted but not yet written. Flushing before a large write keeps the file's bytes
 * in call order.
 */
#include "engine/sys/FileWriter.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/sys/FileSupport.h"

namespace Engine {

using namespace FileSupport;

FileWriter::FileWriter(const std::string& path, Mode mode, size_t bufferSize)
    : path_(path), capacity_(bufferSize == 0 ? 1 : bufferSize) {
    fd_ =
        OpenOrFail("Open", path, O_WRONLY | O_CREAT | (mode == Mode::Append ? O_APPEND : O_TRUNC));
    buffer_.reserve(capacity_);
}

FileWriter::~FileWriter() {
    try {
        Close();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

void FileWriter::Write(std::span<const uint8_t> data) {
    if (fd_ < 0) throw ObjectDisposedException("The file '" + path_ + "' is closed.");
    // A write that exactly fills the buffer stays in it: with capacity 16, 10 + 6 is kept, while
    // 10 + 7 flushes the 10 and buffers the 7.
    if (buffer_.size() + data.size() > capacity_) {
        Flush();
        if (data.size() >= capacity_) {
            WriteRaw(data.data(), data.size());
            return;
        }
    }
    buffer_.insert(buffer_.end(), data.begin(), data.end());
}

void FileWriter::Write(std::string_view text) {
    Write(Bytes(text));
}

void FileWriter::WriteRaw(const uint8_t* data, size_t size) {
    WriteFully("Write", path_, fd_, data, size);
}

void FileWriter::Flush(bool toDevice) {
    if (fd_ < 0) throw ObjectDisposedException("The file '" + path_ + "' is closed.");
    if (!buffer_.empty()) {
        // The buffer is dropped even when the write fails: a retry would duplicate a part.
        // Its storage is kept for the next writes.
        try {
            WriteRaw(buffer_.data(), buffer_.size());
        } catch (...) {
            buffer_.clear();
            throw;
        }
        buffer_.clear();
    }
    if (toDevice) SyncOrFail("Flush", path_, fd_);
}

void FileWriter::Close() {
    if (fd_ < 0) return;
    // A failed flush is held back so that the descriptor is still closed, and it wins over a close
    // failure.
    std::exception_ptr failure;
    try {
        Flush();
    } catch (...) {
        failure = std::current_exception();
    }
    // fd_ is cleared before the close, so a second Close, such as the destructor's, does nothing
    // even after a failure here.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && !failure) Fail("Close", path_, errno);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
