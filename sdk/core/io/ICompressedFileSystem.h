#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/compression/CompressionAlgo.h"

namespace Zantry::Moxel::Core::IO {

// Files in the SDK's checksummed format (optionally compressed, optionally encrypted),
// replaced through a temporary sibling so that a reader never sees half a file, plus plain
// file and folder operations. Texts are UTF-8 without a byte-order mark. Any thread may
// call; each owner of a path serialises its own writes and reads of it.
class ICompressedFileSystem {
public:
    using CompressionAlgo = Compression::CompressionAlgo;
    using Bytes = std::vector<uint8_t>;

    virtual ~ICompressedFileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
    virtual void DeleteDirectory(const std::string& path, bool recursive = false) = 0;
    virtual void DeleteIfExists(const std::string& path) = 0;
    virtual void DeleteDirectoryIfExists(const std::string& path, bool recursive = false) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;

    virtual void Write(const std::string& path, std::span<const uint8_t> contents,
                       CompressionAlgo compressionAlgo = CompressionAlgo::None,
                       bool encryption = false) = 0;
    virtual ::Engine::Task<void> WriteAsync(const std::string& path, Bytes contents,
                                            CompressionAlgo compressionAlgo = CompressionAlgo::None,
                                            bool encryption = false,
                                            ::Engine::CancellationToken token = {}) = 0;
    virtual void WriteText(const std::string& path, std::string_view contents,
                           CompressionAlgo compressionAlgo = CompressionAlgo::None,
                           bool encryption = false) = 0;
    virtual ::Engine::Task<void> WriteTextAsync(
        const std::string& path, std::string contents,
        CompressionAlgo compressionAlgo = CompressionAlgo::None, bool encryption = false,
        ::Engine::CancellationToken token = {}) = 0;

    // The contents as they were written, after the checksum was verified.
    virtual Bytes Read(const std::string& path) = 0;
    virtual ::Engine::Task<Bytes> ReadAsync(const std::string& path,
                                            ::Engine::CancellationToken token = {}) = 0;
    virtual std::string ReadText(const std::string& path) = 0;
    virtual ::Engine::Task<std::string> ReadTextAsync(const std::string& path,
                                                      ::Engine::CancellationToken token = {}) = 0;
    // First puts back the file an interrupted replacement left as its siblings.
    virtual Bytes ReadWithRecovery(const std::string& path) = 0;
    virtual ::Engine::Task<Bytes> ReadWithRecoveryAsync(const std::string& path,
                                                        ::Engine::CancellationToken token = {}) = 0;
    virtual std::string ReadTextWithRecovery(const std::string& path) = 0;
    virtual ::Engine::Task<std::string> ReadTextWithRecoveryAsync(
        const std::string& path, ::Engine::CancellationToken token = {}) = 0;
};

}  // namespace Zantry::Moxel::Core::IO
