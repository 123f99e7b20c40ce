#pragma once

#include <string>

#include "sdk/core/compression/ICompressor.h"
#include "sdk/core/crypto/ICryptoAlgo.h"

namespace Zantry::Moxel::Core::Crypto {

// The chains the file format runs: compress then encrypt, decrypt then decompress, through
// an in-memory buffer that is released when the chain ends.
class CryptoExtensions {
public:
    static constexpr size_t DefaultBufferSize = IO::Stream::DefaultBufferSize;

    static void EncryptDirect(ICryptoAlgo& crypto, IO::Stream& input, IO::Stream& output,
                              const std::string& password, size_t bufferSize = DefaultBufferSize);
    static void DecryptDirect(ICryptoAlgo& crypto, IO::Stream& input, IO::Stream& output,
                              const std::string& password, size_t bufferSize = DefaultBufferSize);
    static ::Engine::Task<void> EncryptDirectAsync(ICryptoAlgo& crypto, IO::StreamPtr input,
                                                   IO::StreamPtr output, std::string password,
                                                   size_t bufferSize = DefaultBufferSize,
                                                   ::Engine::CancellationToken token = {});
    static ::Engine::Task<void> DecryptDirectAsync(ICryptoAlgo& crypto, IO::StreamPtr input,
                                                   IO::StreamPtr output, std::string password,
                                                   size_t bufferSize = DefaultBufferSize,
                                                   ::Engine::CancellationToken token = {});

    static void EncryptCompressed(ICryptoAlgo& crypto, Compression::ICompressor& compressor,
                                  IO::Stream& input, IO::Stream& output,
                                  const std::string& password,
                                  size_t bufferSize = DefaultBufferSize);
    static void DecryptCompressed(ICryptoAlgo& crypto, Compression::ICompressor& compressor,
                                  IO::Stream& input, IO::Stream& output,
                                  const std::string& password,
                                  size_t bufferSize = DefaultBufferSize);
    // The shared instances of the factories live for the process, so the chains may hold
    // them by reference across the pool.
    static ::Engine::Task<void> EncryptCompressedAsync(ICryptoAlgo& crypto,
                                                       Compression::ICompressor& compressor,
                                                       IO::StreamPtr input, IO::StreamPtr output,
                                                       std::string password,
                                                       size_t bufferSize = DefaultBufferSize,
                                                       ::Engine::CancellationToken token = {});
    static ::Engine::Task<void> DecryptCompressedAsync(ICryptoAlgo& crypto,
                                                       Compression::ICompressor& compressor,
                                                       IO::StreamPtr input, IO::StreamPtr output,
                                                       std::string password,
                                                       size_t bufferSize = DefaultBufferSize,
                                                       ::Engine::CancellationToken token = {});
};

}  // namespace Zantry::Moxel::Core::Crypto
