#pragma once

#include "engine/sys/Compression.h"
#include "sdk/core/compression/ICompressor.h"

namespace Zantry::Moxel::Core::Compression {

// The shape the gzip, raw-deflate and Brotli compressors share: the whole input through the
// engine's codec, then the result to the output. Payloads are small, so the codec works on
// the data in memory rather than as a stream of its own.
class CodecCompressor : public ICompressor {
public:
    void Compress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                       ::Engine::CancellationToken token = {}) override;
    void Decompress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                         ::Engine::CancellationToken token = {}) override;
    std::vector<uint8_t> Compress(std::vector<uint8_t> bytes) override;
    std::vector<uint8_t> Decompress(std::vector<uint8_t> bytes) override;

protected:
    CodecCompressor(::Engine::CompressionFormat format, ::Engine::CompressionLevel level,
                    ::Engine::CompressionLevel asyncLevel)
        : format_(format), level_(level), asyncLevel_(asyncLevel) {}

private:
    const ::Engine::CompressionFormat format_;
    const ::Engine::CompressionLevel level_;
    const ::Engine::CompressionLevel asyncLevel_;
};

}  // namespace Zantry::Moxel::Core::Compression
