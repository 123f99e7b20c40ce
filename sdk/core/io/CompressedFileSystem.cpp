#include "sdk/core/io/CompressedFileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Exceptions.h"
#include "engine/sys/AsyncSemaphore.h"
#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"
#include "engine/sys/Directory.h"
#include "engine/sys/File.h"
#include "engine/sys/FileWriter.h"
#include "engine/sys/InvalidDataException.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/compression/CompressorFactory.h"
#include "sdk/core/crypto/CryptoExtensions.h"
#include "sdk/core/crypto/CryptoFactory.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/io/InvalidDataWithCauseException.h"
#include "sdk/core/keychain/FileKeychainService.h"
#include "sdk/core/utils/FileNotFoundException.h"

namespace Zantry::Moxel::Core::IO {

using ::Engine::CancellationToken;
using ::Engine::InvalidDataException;
using ::Engine::InvalidOperationException;
using ::Engine::Task;
using Bytes = std::vector<uint8_t>;

struct CompressedFileSystem::State {
    std::shared_ptr<Keychain::IKeychainService> keychain;
    // A keychain whose entries lie in a plain file: a key kept there would sit beside the
    // data it encrypts.
    bool plainTextKeychain = false;
    ::Engine::AsyncSemaphore keySemaphore{1, 1};
};

namespace {

using Header = CompressedFileSystem::HeaderData;
using Compression::CompressionAlgo;
using Compression::CompressorFactory;

// Same for every file and installation; it only separates this use of the key.
constexpr std::string_view kChecksumLabel = "ZMCFS-HMAC-1";
static_assert(kChecksumLabel.size() == 12);

constexpr const char* kChecksumFailed =
    "File checksum verification failed. The file may be corrupted or tampered.";
constexpr const char* kNoKeychain = "Encryption not supported as no keychain has been provided";
constexpr const char* kPlainTextKeychain =
    "Encryption refused: the keychain in use keeps its entries in a plain file, so the "
    "encryption key would lie unprotected beside the encrypted data.";

void RequirePath(const std::string& path) {
    if (std::all_of(path.begin(), path.end(), [](unsigned char c) { return std::isspace(c); }))
        throw ::Engine::ArgumentException("Path cannot be null or whitespace (Parameter 'path')");
}

std::string TemporaryPath(const std::string& path) {
    return path + CompressedFileSystem::TemporaryFileSuffix;
}
std::string BackupPath(const std::string& path) {
    return path + CompressedFileSystem::BackupFileSuffix;
}

void DeleteQuietly(const std::string& path) {
    try {
        if (::Engine::File::Exists(path)) ::Engine::File::Delete(path);
    } catch (const std::exception&) {
    }
}

// A rename is durable only once its folder is flushed too.
void FlushFolderQuietly(const std::string& path) {
    try {
        std::string folder = std::filesystem::path(path).parent_path().string();
        ::Engine::File::FlushToDevice(folder.empty() ? "." : folder);
    } catch (const std::exception&) {
    }
}

// The file as stored: header, checksum and payload, not yet verified.
struct StoredFile {
    bool empty = false;
    Header header;
    std::array<uint8_t, CompressedFileSystem::ChecksumLength> checksum{};
    Bytes payload;
};

StoredFile LoadStored(const std::string& path) {
    RequirePath(path);
    if (!::Engine::File::Exists(path))
        throw Utils::FileNotFoundException("File not found: " + path, path);
    Bytes all = ::Engine::File::ReadAllBytes(path);
    StoredFile f;
    if (all.empty()) {
        f.empty = true;
        return f;
    }
    if (all.size() < CompressedFileSystem::HeaderLength)
        throw InvalidDataException("Unexpected end of file while reading header.");
    Header& h = f.header;
    std::copy_n(all.begin(), CompressedFileSystem::HeaderLength, h.HeaderBytes.begin());
    h.VersionByte = all[0];
    const uint8_t options = all[1];
    h.CompressionAlgo =
        static_cast<CompressionAlgo>(options & CompressedFileSystem::CompressionMask);
    h.Encrypt = (options >> CompressedFileSystem::EncryptedBit) & 1;
    h.HasChecksum = (options >> CompressedFileSystem::ChecksumBit) & 1;
    const uint32_t declared =
        uint32_t(all[2]) | uint32_t(all[3]) << 8 | uint32_t(all[4]) << 16 | uint32_t(all[5]) << 24;
    h.UncompressedSize =
        static_cast<int32_t>(std::min<uint32_t>(declared, std::numeric_limits<int32_t>::max()));
    size_t at = CompressedFileSystem::HeaderLength;
    if (h.HasChecksum) {
        if (all.size() < at + CompressedFileSystem::ChecksumLength)
            throw InvalidDataException("Unexpected end of file while reading checksum.");
        std::copy_n(all.begin() + at, CompressedFileSystem::ChecksumLength, f.checksum.begin());
        at += CompressedFileSystem::ChecksumLength;
    }
    f.payload.assign(all.begin() + at, all.end());
    return f;
}

void Verify(const StoredFile& f, const std::string& key) {
    const auto computed = CompressedFileSystem::ComputeChecksum(f.header.HeaderBytes, f.payload,
                                                                f.header.Encrypt, key);
    if (!::Engine::Crypto::FixedTimeEquals(computed, f.checksum))
        throw InvalidDataException(kChecksumFailed);
}

Bytes Decode(StoredFile f, const std::string& key) {
    const CompressionAlgo algo = f.header.CompressionAlgo;
    if (!f.header.Encrypt) {
        if (algo == CompressionAlgo::None) return std::move(f.payload);
        return CompressorFactory::Get(algo).Decompress(std::move(f.payload));
    }
    try {
        auto& aes = Crypto::CryptoFactory::Get(Crypto::EncryptionAlgo::Aes);
        MemoryStream in(std::move(f.payload));
        MemoryStream out;
        // The declared length is only a hint from the file: never reserve beyond what the
        // payload itself could hold.
        out.Reserve(std::min<size_t>(static_cast<size_t>(f.header.UncompressedSize), in.Length()));
        if (algo != CompressionAlgo::None)
            Crypto::CryptoExtensions::DecryptCompressed(aes, CompressorFactory::Get(algo), in, out,
                                                        key, CompressedFileSystem::BufferSize);
        else
            Crypto::CryptoExtensions::DecryptDirect(aes, in, out, key,
                                                    CompressedFileSystem::BufferSize);
        return out.TakeBuffer();
    } catch (const std::exception&) {
        throw InvalidDataWithCauseException(
            "Failed to decrypt file. The encryption key may be missing or invalid.",
            std::current_exception());
    }
}

// An encrypted file without its checksum is refused: the bit is in the unprotected header,
// and bare AES-CBC would take damage that leaves valid padding as data.
void RefuseUncheckedEncryption(const StoredFile& f) {
    if (f.header.Encrypt && !f.header.HasChecksum) throw InvalidDataException(kChecksumFailed);
}

void CheckKeyAccess(const CompressedFileSystem::State& state, bool createIfMissing) {
    if (!state.keychain) throw InvalidOperationException(kNoKeychain);
    if (createIfMissing && state.plainTextKeychain)
        throw InvalidOperationException(kPlainTextKeychain);
}

// Holding the key semaphore.
std::string LoadOrCreateKey(Keychain::IKeychainService& keychain, bool createIfMissing) {
    const std::string name = CompressedFileSystem::EncryptionKeyName;
    if (keychain.HasKey(name)) {
        std::string key = keychain.GetString(name, "");
        if (!key.empty()) return key;
    }
    if (!createIfMissing) throw InvalidOperationException("Encryption key not found in keychain.");
    std::string key = ::Engine::Base64::Encode(::Engine::Crypto::RandomBytes(32));
    if (!keychain.SetString(name, key))
        throw InvalidOperationException("Failed to persist encryption key in keychain.");
    return key;
}

std::string GetEncryptionKey(CompressedFileSystem::State& state, bool createIfMissing) {
    CheckKeyAccess(state, createIfMissing);
    if (!state.keychain->IsReady())
        throw InvalidOperationException("Keychain is not ready for encryption.");
    state.keySemaphore.Wait();
    try {
        std::string key = LoadOrCreateKey(*state.keychain, createIfMissing);
        state.keySemaphore.Release();
        return key;
    } catch (...) {
        state.keySemaphore.Release();
        throw;
    }
}

// Waits for the keychain's readiness instead of failing at once.
Task<std::string> GetEncryptionKeyAsync(std::shared_ptr<CompressedFileSystem::State> state,
                                        bool createIfMissing, CancellationToken token) {
    CheckKeyAccess(*state, createIfMissing);
    co_await state->keychain->WaitForReady(10, token);
    co_await state->keySemaphore.WaitAsync(token);
    std::optional<std::string> key;
    std::exception_ptr error;
    try {
        key = LoadOrCreateKey(*state->keychain, createIfMissing);
    } catch (...) {
        error = std::current_exception();
    }
    state->keySemaphore.Release();
    if (error) std::rethrow_exception(error);
    co_return std::move(*key);
}

Bytes BuildPayload(std::span<const uint8_t> contents, CompressionAlgo algo, bool encryption,
                   const std::string& key) {
    if (encryption) {
        auto& aes = Crypto::CryptoFactory::Get(Crypto::EncryptionAlgo::Aes);
        MemoryStream in(contents);
        MemoryStream out;
        if (algo != CompressionAlgo::None)
            Crypto::CryptoExtensions::EncryptCompressed(aes, CompressorFactory::Get(algo), in, out,
                                                        key, CompressedFileSystem::BufferSize);
        else
            Crypto::CryptoExtensions::EncryptDirect(aes, in, out, key,
                                                    CompressedFileSystem::BufferSize);
        return out.TakeBuffer();
    }
    Bytes plain(contents.begin(), contents.end());
    if (algo == CompressionAlgo::None) return plain;
    return CompressorFactory::Get(algo).Compress(std::move(plain));
}

void Commit(const std::string& path) {
    const std::string temporary = TemporaryPath(path);
    const std::string backup = BackupPath(path);
    if (!::Engine::File::Exists(temporary))
        throw Utils::FileNotFoundException("Temporary file not found for commit: " + temporary,
                                           temporary);
    if (!::Engine::File::Exists(path)) {
        ::Engine::File::Move(temporary, path);
        FlushFolderQuietly(path);
        return;
    }
    DeleteQuietly(backup);
    ::Engine::File::Move(path, backup);
    try {
        ::Engine::File::Move(temporary, path);
    } catch (...) {
        DeleteQuietly(path);
        try {
            ::Engine::File::Move(backup, path);
        } catch (const std::exception&) {
        }
        throw;
    }
    DeleteQuietly(backup);
    FlushFolderQuietly(path);
}

// Steps after the temporary file is open and the key (if any) is known.
void WriteOpened(::Engine::FileWriter& writer, const std::string& path,
                 std::span<const uint8_t> contents, CompressionAlgo algo, bool encryption,
                 const std::string& key, const CancellationToken& token) {
    const Bytes payload = BuildPayload(contents, algo, encryption, key);
    token.ThrowIfCancellationRequested();
    const uint32_t length = static_cast<uint32_t>(contents.size());
    const uint8_t options =
        static_cast<uint8_t>((static_cast<uint8_t>(algo) & CompressedFileSystem::CompressionMask) |
                             (encryption ? 1u << CompressedFileSystem::EncryptedBit : 0u) |
                             1u << CompressedFileSystem::ChecksumBit);
    const std::array<uint8_t, CompressedFileSystem::HeaderLength> header = {
        CompressedFileSystem::Version,
        options,
        uint8_t(length),
        uint8_t(length >> 8),
        uint8_t(length >> 16),
        uint8_t(length >> 24)};
    const auto checksum = CompressedFileSystem::ComputeChecksum(header, payload, encryption, key);
    writer.Write(header);
    writer.Write(checksum);
    writer.Write(payload);
    writer.Flush(true);
    writer.Close();
    Commit(path);
}

void Repair(const std::string& path) {
    RequirePath(path);
    const std::string temporary = TemporaryPath(path);
    const std::string backup = BackupPath(path);
    if (::Engine::File::Exists(path)) {
        DeleteQuietly(temporary);
        DeleteQuietly(backup);
        return;
    }
    if (::Engine::File::Exists(backup)) {
        ::Engine::File::Move(backup, path);
        DeleteQuietly(temporary);
        Diagnostics::CoreLogger::Core().Info("Recovered file from interrupted atomic write: " +
                                             path);
        return;
    }
    // An unfinished write: never promoted.
    DeleteQuietly(temporary);
}

Bytes ReadSync(CompressedFileSystem::State& state, const std::string& path) {
    StoredFile f = LoadStored(path);
    if (f.empty) return {};
    RefuseUncheckedEncryption(f);
    std::string key;
    if (f.header.HasChecksum) {
        if (f.header.Encrypt) key = GetEncryptionKey(state, false);
        Verify(f, key);
    }
    return Decode(std::move(f), key);
}

Task<Bytes> ReadAsyncCore(std::shared_ptr<CompressedFileSystem::State> state, std::string path,
                          bool repair, CancellationToken token) {
    if (repair) Repair(path);
    StoredFile f = LoadStored(path);
    if (f.empty) co_return Bytes{};
    RefuseUncheckedEncryption(f);
    std::string key;
    if (f.header.HasChecksum) {
        if (f.header.Encrypt) key = co_await GetEncryptionKeyAsync(state, false, token);
        token.ThrowIfCancellationRequested();
        Verify(f, key);
    }
    token.ThrowIfCancellationRequested();
    co_return Decode(std::move(f), key);
}

Task<void> WriteAsyncCore(std::shared_ptr<CompressedFileSystem::State> state, std::string path,
                          Bytes contents, CompressionAlgo algo, bool encryption,
                          CancellationToken token) {
    RequirePath(path);
    const std::string temporary = TemporaryPath(path);
    try {
        auto writer = std::make_unique<::Engine::FileWriter>(
            temporary, ::Engine::FileWriter::Mode::Truncate, CompressedFileSystem::BufferSize);
        std::string key;
        if (encryption) key = co_await GetEncryptionKeyAsync(state, true, token);
        token.ThrowIfCancellationRequested();
        WriteOpened(*writer, path, contents, algo, encryption, key, token);
    } catch (...) {
        DeleteQuietly(temporary);
        throw;
    }
}

// The asynchronous forms start on the pool, so their awaits resume there too.
template <class F>
auto OnPool(F work, const CancellationToken& token) {
    return ::Engine::Tasks::Run(std::move(work), token);
}

Task<std::string> AsText(Task<Bytes> bytes) {
    return bytes.Then([](const Task<Bytes>& t) {
        const Bytes& b = t.Result();
        return std::string(b.begin(), b.end());
    });
}

}  // namespace

CompressedFileSystem::CompressedFileSystem() : state_(std::make_shared<State>()) {}

CompressedFileSystem::CompressedFileSystem(
    std::shared_ptr<Keychain::IKeychainService> keychainService)
    : state_(std::make_shared<State>()) {
    if (!keychainService)
        throw ::Engine::ArgumentNullException(
            "Value cannot be null. (Parameter 'keychainService')");
    state_->plainTextKeychain =
        dynamic_cast<Keychain::FileKeychainService*>(keychainService.get()) != nullptr;
    state_->keychain = std::move(keychainService);
}

std::array<uint8_t, CompressedFileSystem::ChecksumLength> CompressedFileSystem::ComputeChecksum(
    std::span<const uint8_t> headerBytes, std::span<const uint8_t> payload, bool encryption,
    const std::string& encryptionKey) {
    if (encryption && encryptionKey.empty())
        throw InvalidOperationException(
            "Encryption key is required to compute encrypted file checksum.");
    Bytes data;
    data.reserve(headerBytes.size() + payload.size());
    data.insert(data.end(), headerBytes.begin(), headerBytes.end());
    data.insert(data.end(), payload.begin(), payload.end());
    Bytes digest;
    if (encryption) {
        std::string keyText(kChecksumLabel);
        keyText += encryptionKey;
        const Bytes macKey = ::Engine::Crypto::Sha256(::Engine::Crypto::AsBytes(keyText));
        digest = ::Engine::Crypto::HmacSha256(macKey, data);
    } else {
        digest = ::Engine::Crypto::Sha256(data);
    }
    std::array<uint8_t, ChecksumLength> out{};
    std::copy_n(digest.begin(), ChecksumLength, out.begin());
    return out;
}

bool CompressedFileSystem::Exists(const std::string& path) {
    return ::Engine::File::Exists(path);
}

bool CompressedFileSystem::DirectoryExists(const std::string& path) {
    return ::Engine::Directory::Exists(path);
}

void CompressedFileSystem::Delete(const std::string& path) {
    ::Engine::File::Delete(path);
}

void CompressedFileSystem::DeleteDirectory(const std::string& path, bool recursive) {
    ::Engine::Directory::Delete(path, recursive);
}

void CompressedFileSystem::DeleteIfExists(const std::string& path) {
    if (Exists(path)) Delete(path);
}

void CompressedFileSystem::DeleteDirectoryIfExists(const std::string& path, bool recursive) {
    if (DirectoryExists(path)) DeleteDirectory(path, recursive);
}

void CompressedFileSystem::CreateDirectory(const std::string& path) {
    ::Engine::Directory::CreateDirectory(path);
}

void CompressedFileSystem::Write(const std::string& path, std::span<const uint8_t> contents,
                                 CompressionAlgo compressionAlgo, bool encryption) {
    RequirePath(path);
    const std::string temporary = TemporaryPath(path);
    try {
        ::Engine::FileWriter writer(temporary, ::Engine::FileWriter::Mode::Truncate, BufferSize);
        const std::string key = encryption ? GetEncryptionKey(*state_, true) : std::string();
        WriteOpened(writer, path, contents, compressionAlgo, encryption, key, {});
    } catch (...) {
        DeleteQuietly(temporary);
        throw;
    }
}

Task<void> CompressedFileSystem::WriteAsync(const std::string& path, Bytes contents,
                                            CompressionAlgo compressionAlgo, bool encryption,
                                            CancellationToken token) {
    return OnPool(
        [state = state_, path, contents = std::move(contents), compressionAlgo, encryption,
         token]() mutable {
            return WriteAsyncCore(state, path, std::move(contents), compressionAlgo, encryption,
                                  token);
        },
        token);
}

void CompressedFileSystem::WriteText(const std::string& path, std::string_view contents,
                                     CompressionAlgo compressionAlgo, bool encryption) {
    Write(path, ::Engine::Crypto::AsBytes(contents), compressionAlgo, encryption);
}

Task<void> CompressedFileSystem::WriteTextAsync(const std::string& path, std::string contents,
                                                CompressionAlgo compressionAlgo, bool encryption,
                                                CancellationToken token) {
    return WriteAsync(path, Bytes(contents.begin(), contents.end()), compressionAlgo, encryption,
                      std::move(token));
}

Bytes CompressedFileSystem::Read(const std::string& path) {
    return ReadSync(*state_, path);
}

Task<Bytes> CompressedFileSystem::ReadAsync(const std::string& path, CancellationToken token) {
    return OnPool(
        [state = state_, path, token] { return ReadAsyncCore(state, path, false, token); }, token);
}

std::string CompressedFileSystem::ReadText(const std::string& path) {
    const Bytes bytes = Read(path);
    return {bytes.begin(), bytes.end()};
}

Task<std::string> CompressedFileSystem::ReadTextAsync(const std::string& path,
                                                      CancellationToken token) {
    return AsText(ReadAsync(path, std::move(token)));
}

Bytes CompressedFileSystem::ReadWithRecovery(const std::string& path) {
    Repair(path);
    return Read(path);
}

// The repair runs on the pool with the read rather than on the caller's thread: it is a
// few renames, but the caller may be the main thread.
Task<Bytes> CompressedFileSystem::ReadWithRecoveryAsync(const std::string& path,
                                                        CancellationToken token) {
    return OnPool([state = state_, path, token] { return ReadAsyncCore(state, path, true, token); },
                  token);
}

std::string CompressedFileSystem::ReadTextWithRecovery(const std::string& path) {
    const Bytes bytes = ReadWithRecovery(path);
    return {bytes.begin(), bytes.end()};
}

Task<std::string> CompressedFileSystem::ReadTextWithRecoveryAsync(const std::string& path,
                                                                  CancellationToken token) {
    return AsText(ReadWithRecoveryAsync(path, std::move(token)));
}

}  // namespace Zantry::Moxel::Core::IO
