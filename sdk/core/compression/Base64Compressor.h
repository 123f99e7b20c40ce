#pragma once

#include "sdk/core/compression/ICompressor.h"

namespace Zantry::Moxel::Core::Compression {

// The UTF-8 bytes of the padded standard Base64 text of the input. The asynchronous forms
// do their work at the call and return a completed task, so bad input throws at the call.
class Base64Compressor final : public ICompressor {
public:
    void Compress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                       ::Engine::CancellationToken token = {}) override;
    void Decompress(IO::Stream& input, IO::Stream& output) override;
    ::Engine::Task<void> DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                         ::Engine::CancellationToken token = {}) override;
    std::vector<uint8_t> Compress(std::vector<uint8_t> bytes) override;
    // Text that is not Base64 throws FormatException.
    std::vector<uint8_t> Decompress(std::vector<uint8_t> bytes) override;
};

}  // namespace Zantry::Moxel::Core::Compression
