#pragma once

#include <cstdint>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/io/Stream.h"

namespace Zantry::Moxel::Core::Compression {

// One compression format. The stream forms read the input from its position to its end
// and write to the output; both stay open for the caller. Implementations keep no state
// between calls, so one instance serves every thread.
class ICompressor {
public:
    virtual ~ICompressor() = default;

    virtual void Compress(IO::Stream& input, IO::Stream& output) = 0;
    virtual ::Engine::Task<void> CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                               ::Engine::CancellationToken token = {}) = 0;
    virtual void Decompress(IO::Stream& input, IO::Stream& output) = 0;
    virtual ::Engine::Task<void> DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                 ::Engine::CancellationToken token = {}) = 0;
    // The array forms take the bytes by value: a compressor that changes nothing hands the
    // very buffer back.
    virtual std::vector<uint8_t> Compress(std::vector<uint8_t> bytes) = 0;
    virtual std::vector<uint8_t> Decompress(std::vector<uint8_t> bytes) = 0;
};

}  // namespace Zantry::Moxel::Core::Compression
