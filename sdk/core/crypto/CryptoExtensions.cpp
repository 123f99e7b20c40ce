#include "sdk/core/crypto/CryptoExtensions.h"

#include <functional>
#include <memory>

#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Crypto {

using ::Engine::CancellationToken;
using ::Engine::Task;

void CryptoExtensions::EncryptDirect(ICryptoAlgo& crypto, IO::Stream& input, IO::Stream& output,
                                     const std::string& password, size_t bufferSize) {
    crypto.Encrypt(input, output, password, bufferSize);
}

void CryptoExtensions::DecryptDirect(ICryptoAlgo& crypto, IO::Stream& input, IO::Stream& output,
                                     const std::string& password, size_t bufferSize) {
    crypto.Decrypt(input, output, password, bufferSize);
}

Task<void> CryptoExtensions::EncryptDirectAsync(ICryptoAlgo& crypto, IO::StreamPtr input,
                                                IO::StreamPtr output, std::string password,
                                                size_t bufferSize, CancellationToken token) {
    return crypto.EncryptAsync(std::move(input), std::move(output), std::move(password), bufferSize,
                               std::move(token));
}

Task<void> CryptoExtensions::DecryptDirectAsync(ICryptoAlgo& crypto, IO::StreamPtr input,
                                                IO::StreamPtr output, std::string password,
                                                size_t bufferSize, CancellationToken token) {
    return crypto.DecryptAsync(std::move(input), std::move(output), std::move(password), bufferSize,
                               std::move(token));
}

void CryptoExtensions::EncryptCompressed(ICryptoAlgo& crypto, Compression::ICompressor& compressor,
                                         IO::Stream& input, IO::Stream& output,
                                         const std::string& password, size_t bufferSize) {
    IO::MemoryStream compressed;
    compressor.Compress(input, compressed);
    compressed.Rewind();
    crypto.Encrypt(compressed, output, password, bufferSize);
}

void CryptoExtensions::DecryptCompressed(ICryptoAlgo& crypto, Compression::ICompressor& compressor,
                                         IO::Stream& input, IO::Stream& output,
                                         const std::string& password, size_t bufferSize) {
    IO::MemoryStream decrypted;
    crypto.Decrypt(input, decrypted, password, bufferSize);
    decrypted.Rewind();
    compressor.Decompress(decrypted, output);
}

namespace {
using Step = std::function<Task<void>(IO::StreamPtr)>;

Task<void> RunChain(Step first, Step second) {
    auto buffer = std::make_shared<IO::MemoryStream>();
    co_await first(buffer);
    buffer->Rewind();
    co_await second(buffer);
}

// The first step into a buffer, then the second from it, each awaited. Started on the pool
// so that its awaits resume there even when the caller is the main thread.
Task<void> Chain(Step first, Step second) {
    return ::Engine::Tasks::Run(
        [first = std::move(first), second = std::move(second)] { return RunChain(first, second); });
}
}  // namespace

Task<void> CryptoExtensions::EncryptCompressedAsync(ICryptoAlgo& crypto,
                                                    Compression::ICompressor& compressor,
                                                    IO::StreamPtr input, IO::StreamPtr output,
                                                    std::string password, size_t bufferSize,
                                                    CancellationToken token) {
    return Chain(
        [&compressor, input, token](IO::StreamPtr buffer) {
            return compressor.CompressAsync(input, std::move(buffer), token);
        },
        [&crypto, output, password, bufferSize, token](IO::StreamPtr buffer) {
            return crypto.EncryptAsync(std::move(buffer), output, password, bufferSize, token);
        });
}

Task<void> CryptoExtensions::DecryptCompressedAsync(ICryptoAlgo& crypto,
                                                    Compression::ICompressor& compressor,
                                                    IO::StreamPtr input, IO::StreamPtr output,
                                                    std::string password, size_t bufferSize,
                                                    CancellationToken token) {
    return Chain(
        [&crypto, input, password, bufferSize, token](IO::StreamPtr buffer) {
            return crypto.DecryptAsync(input, std::move(buffer), password, bufferSize, token);
        },
        [&compressor, output, token](IO::StreamPtr buffer) {
            return compressor.DecompressAsync(std::move(buffer), output, token);
        });
}

}  // namespace Zantry::Moxel::Core::Crypto
