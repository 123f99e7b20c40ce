#pragma once

#include "sdk/core/compression/CodecCompressor.h"

namespace Zantry::Moxel::Core::Compression {

// Raw DEFLATE without the zlib wrapper: the fastest level synchronously, the default level
// asynchronously. Any inflater reads both.
class DeflateCompressor final : public CodecCompressor {
public:
    DeflateCompressor()
        : CodecCompressor(::Engine::CompressionFormat::Deflate, ::Engine::CompressionLevel::Fastest,
                          ::Engine::CompressionLevel::Optimal) {}
};

}  // namespace Zantry::Moxel::Core::Compression
