#pragma once

#include <array>
#include <memory>

#include "sdk/core/io/ICompressedFileSystem.h"
#include "sdk/core/keychain/IKeychainService.h"

namespace Zantry::Moxel::Core::IO {

// The file layout (little-endian):
//   0  version (1; any value is accepted on reading)
//   1  options: bits 0-3 compression id, 0x10 encrypted, 0x20 checksum present
//   2  declared length: the contents' byte count, unsigned 32-bit
//   6  checksum, 32 bytes, when 0x20 is set: SHA-256 of header and payload, or HMAC-SHA256
//      under a key derived from the encryption key when encrypted
//   6 or 38  payload: the contents, compressed, then encrypted (salt + AES ciphertext)
//
// An encrypted file must carry its checksum: without it nothing would detect damage or
// tampering of bare AES-CBC, and the bit that says so sits in the unprotected header.
class CompressedFileSystem final : public ICompressedFileSystem {
public:
    static constexpr uint8_t Version = 1;
    static constexpr size_t BufferSize = 4096;
    static constexpr uint8_t CompressionMask = 0x0F;
    static constexpr uint8_t EncryptedBit = 4;
    static constexpr uint8_t ChecksumBit = 5;
    static constexpr size_t HeaderLength = 6;
    static constexpr size_t ChecksumLength = 32;
    static constexpr const char* EncryptionKeyName = "CompressedFileSystem.EncryptionKey";
    static constexpr const char* TemporaryFileSuffix = ".tmp";
    static constexpr const char* BackupFileSuffix = ".tmp.bak";

    // The header as read.
    struct HeaderData {
        int32_t VersionByte = -1;  // -1: the file was empty
        Compression::CompressionAlgo CompressionAlgo = Compression::CompressionAlgo::None;
        bool Encrypt = false;
        bool HasChecksum = false;
        int32_t UncompressedSize = 0;  // clamped to 2,147,483,647
        std::array<uint8_t, HeaderLength> HeaderBytes{};
    };

    // Without a keychain: everything but encrypted files.
    CompressedFileSystem();
    // The keychain holds the encryption key; absent: ArgumentNullException.
    explicit CompressedFileSystem(std::shared_ptr<Keychain::IKeychainService> keychainService);

    bool Exists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    void Delete(const std::string& path) override;
    void DeleteDirectory(const std::string& path, bool recursive = false) override;
    void DeleteIfExists(const std::string& path) override;
    void DeleteDirectoryIfExists(const std::string& path, bool recursive = false) override;
    void CreateDirectory(const std::string& path) override;

    void Write(const std::string& path, std::span<const uint8_t> contents,
               CompressionAlgo compressionAlgo = CompressionAlgo::None,
               bool encryption = false) override;
    ::Engine::Task<void> WriteAsync(const std::string& path, Bytes contents,
                                    CompressionAlgo compressionAlgo = CompressionAlgo::None,
                                    bool encryption = false,
                                    ::Engine::CancellationToken token = {}) override;
    void WriteText(const std::string& path, std::string_view contents,
                   CompressionAlgo compressionAlgo = CompressionAlgo::None,
                   bool encryption = false) override;
    ::Engine::Task<void> WriteTextAsync(const std::string& path, std::string contents,
                                        CompressionAlgo compressionAlgo = CompressionAlgo::None,
                                        bool encryption = false,
                                        ::Engine::CancellationToken token = {}) override;

    Bytes Read(const std::string& path) override;
    ::Engine::Task<Bytes> ReadAsync(const std::string& path,
                                    ::Engine::CancellationToken token = {}) override;
    std::string ReadText(const std::string& path) override;
    ::Engine::Task<std::string> ReadTextAsync(const std::string& path,
                                              ::Engine::CancellationToken token = {}) override;
    Bytes ReadWithRecovery(const std::string& path) override;
    ::Engine::Task<Bytes> ReadWithRecoveryAsync(const std::string& path,
                                                ::Engine::CancellationToken token = {}) override;
    std::string ReadTextWithRecovery(const std::string& path) override;
    ::Engine::Task<std::string> ReadTextWithRecoveryAsync(
        const std::string& path, ::Engine::CancellationToken token = {}) override;

    // SHA-256 over header and payload range, or HMAC-SHA256 keyed from encryptionKey.
    static std::array<uint8_t, ChecksumLength> ComputeChecksum(std::span<const uint8_t> headerBytes,
                                                               std::span<const uint8_t> payload,
                                                               bool encryption,
                                                               const std::string& encryptionKey);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Zantry::Moxel::Core::IO
