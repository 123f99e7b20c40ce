#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <string>

#include "sdk/core/compression/CompressionAlgo.h"
#include "sdk/core/io/ICompressedFileSystem.h"
#include "sdk/core/keychain/IKeychainService.h"

namespace Zantry::Moxel::Core::Keychain {

// The keychain kept in one file in the checksummed format, read once at construction and
// rewritten whole at every change. A file that cannot be read for any reason but its
// absence is damage: it is moved aside (path + ".corrupt-" + UTC stamp) and the keychain
// starts empty, so one bad byte never blocks start-up. A failed save rolls the change back.
//
// Its entries lie in plain text (the checksum guards only against damage), so the file
// system built over it refuses to keep an encryption key here.
class FileKeychainService final : public IKeychainService {
public:
    static constexpr const char* FileName = "keychain.dat";

    // "<persistent data>/keychain.dat".
    explicit FileKeychainService(
        std::shared_ptr<IO::ICompressedFileSystem> fileSystem,
        Compression::CompressionAlgo compressionAlgo = Compression::CompressionAlgo::None);
    FileKeychainService(
        std::shared_ptr<IO::ICompressedFileSystem> fileSystem, std::string filePath,
        Compression::CompressionAlgo compressionAlgo = Compression::CompressionAlgo::None);

    static std::string DefaultFilePath();

    ::Engine::Task<void> WaitForReady(double timeoutSeconds = 10,
                                      ::Engine::CancellationToken token = {}) override;
    bool IsReady() override { return true; }
    bool HasKey(const std::string& key) override;
    bool SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool DeleteKey(const std::string& key) override;
    void Dispose() override;

    const std::string& FilePath() const { return filePath_; }

private:
    void Load();
    void Quarantine();
    // Under the write lock.
    bool Save();

    std::string filePath_;
    std::shared_ptr<IO::ICompressedFileSystem> fileSystem_;
    Compression::CompressionAlgo compressionAlgo_;
    std::shared_mutex lock_;
    std::map<std::string, std::string> cache_;
    std::atomic<bool> disposed_{false};
};

}  // namespace Zantry::Moxel::Core::Keychain
