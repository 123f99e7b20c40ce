#pragma once

#include "sdk/core/compression/CodecCompressor.h"

namespace Zantry::Moxel::Core::Compression {

// One gzip member at the codec's default level.
class GZipCompressor final : public CodecCompressor {
public:
    GZipCompressor()
        : CodecCompressor(::Engine::CompressionFormat::Gzip, ::Engine::CompressionLevel::Optimal,
                          ::Engine::CompressionLevel::Optimal) {}
};

}  // namespace Zantry::Moxel::Core::Compression
