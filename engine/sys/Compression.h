#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {

enum class CompressionFormat {
    Gzip,     // one or more gzip members (RFC 1952)
    Deflate,  // raw DEFLATE (RFC 1951), no header or trailer
    Zlib,     // DEFLATE in the zlib wrapper (RFC 1950)
    Brotli,   // RFC 7932
};

enum class CompressionLevel { Optimal, Fastest, NoCompression, SmallestSize };

// One-shot compression over zlib and brotli. Any thread may call at any time.
class Compression {
public:
    static constexpr size_t Unbounded = std::numeric_limits<size_t>::max();

    static std::vector<uint8_t> Compress(CompressionFormat format, std::span<const uint8_t> data,
                                         CompressionLevel level = CompressionLevel::Optimal);
    // Throws InvalidDataException for damaged, foreign or truncated data and when the
    // output would exceed maxOutput bytes.
    static std::vector<uint8_t> Decompress(CompressionFormat format, std::span<const uint8_t> data,
                                           size_t maxOutput = Unbounded);
};

}  // namespace Engine
