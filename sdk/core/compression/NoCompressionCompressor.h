#pragma once

#include "sdk/core/compression/ICompressor.h"

namespace Zantry::Moxel::Core::Compression {

// Id 0 and every id without a compressor: the data as it is.
class NoCompressionCompressor final : public ICompressor {
public:
    void Compress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                       ::Engine::CancellationToken token = {}) override;
    void Decompress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                         ::Engine::CancellationToken token = {}) override;
    std::vector<uint8_t> Compress(std::vector<uint8_t> bytes) override { return bytes; }
    std::vector<uint8_t> Decompress(std::vector<uint8_t> bytes) override { return bytes; }

    // Copies input to output on the pool, checking the token before each block.
    static ::Engine::Task<void> CopyAsync(IO::StreamPtr input, IO::StreamPtr output,
                                          ::Engine::CancellationToken token,
                                          size_t bufferSize = IO::Stream::DefaultBufferSize);
};

}  // namespace Zantry::Moxel::Core::Compression
