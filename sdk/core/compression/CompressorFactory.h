#pragma once

#include "sdk/core/compression/CompressionAlgo.h"
#include "sdk/core/compression/ICompressor.h"

namespace Zantry::Moxel::Core::Compression {

// The compressor of an id: GZip 1, Deflate 2, Base64 3, Brotli 4; every other id (None and
// 5 to 255) gets the pass-through. The instances are made once and shared by every thread.
class CompressorFactory {
public:
    static ICompressor& Get(CompressionAlgo algo);
};

}  // namespace Zantry::Moxel::Core::Compression
