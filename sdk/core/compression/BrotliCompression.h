#pragma once

#include "sdk/core/compression/CodecCompressor.h"

namespace Zantry::Moxel::Core::Compression {

// A Brotli stream at the codec's default quality and window.
class BrotliCompression final : public CodecCompressor {
public:
    BrotliCompression()
        : CodecCompressor(::Engine::CompressionFormat::Brotli, ::Engine::CompressionLevel::Optimal,
                          ::Engine::CompressionLevel::Optimal) {}
};

}  // namespace Zantry::Moxel::Core::Compression
