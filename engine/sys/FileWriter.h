#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A buffered writer for one file. Failures throw IOException.
class FileWriter {
public:
    enum class Mode { Truncate, Append };

    FileWriter(const std::string& path, Mode mode, size_t bufferSize = 4096);
    // Closes; a failure there is logged, not thrown.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(std::span<const uint8_t> data);
    void Write(std::string_view text);
    // Hands the buffer to the system; with toDevice also flushes it to the storage device.
    void Flush(bool toDevice = false);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

private:
    void WriteRaw(const uint8_t* data, size_t size);

    std::string path_;
    int fd_ = -1;
    size_t capacity_;
    std::vector<uint8_t> buffer_;
};

}  // namespace Engine
