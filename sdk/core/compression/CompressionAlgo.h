#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Compression {

// Stored in the low four bits of the checksummed file header's options byte.
enum class CompressionAlgo : uint8_t {
    None = 0,
    GZip = 1,
    Deflate = 2,
    Base64 = 3,
    Brotli = 4,
};

}  // namespace Zantry::Moxel::Core::Compression
