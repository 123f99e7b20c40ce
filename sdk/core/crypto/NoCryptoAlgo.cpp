#include "sdk/core/crypto/NoCryptoAlgo.h"

#include "sdk/core/compression/NoCompressionCompressor.h"

namespace Zantry::Moxel::Core::Crypto {

using Compression::NoCompressionCompressor;

::Engine::Task<void> NoCryptoAlgo::EncryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                std::string, size_t bufferSize,
                                                ::Engine::CancellationToken token) {
    return NoCompressionCompressor::CopyAsync(std::move(input), std::move(output), std::move(token),
                                              bufferSize);
}

::Engine::Task<void> NoCryptoAlgo::DecryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                std::string, size_t bufferSize,
                                                ::Engine::CancellationToken token) {
    return NoCompressionCompressor::CopyAsync(std::move(input), std::move(output), std::move(token),
                                              bufferSize);
}

}  // namespace Zantry::Moxel::Core::Crypto
