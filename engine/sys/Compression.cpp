/*
 * Compresses and decompresses whole buffers in one call. Compression goes straight to zlib or
 * brotli, with an output buffer sized for the worst case and trimmed afterwards. Decompression for
 * every format goes through a StreamDecoder, which is given the output limit, and its final status
 * becomes either the result or an InvalidDataException.
 */
#include "engine/sys/Compression.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <cstring>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/sys/InvalidDataException.h"
#include "engine/sys/StreamDecoder.h"

namespace Engine {

namespace {

// Level 0 makes zlib store the data without compressing it. Optimal leaves the switch and takes
// the library's default.
int ZlibLevel(CompressionLevel level) {
    switch (level) {
        case CompressionLevel::Fastest:
            return 1;
        case CompressionLevel::NoCompression:
            return 0;
        case CompressionLevel::SmallestSize:
            return 9;
        case CompressionLevel::Optimal:
            break;
    }
    return Z_DEFAULT_COMPRESSION;
}

// Brotli qualities have no pure storing mode: NoCompression selects quality 0, the quickest, which
// still compresses.
int BrotliQuality(CompressionLevel level) {
    switch (level) {
        case CompressionLevel::Fastest:
            return 1;
        case CompressionLevel::NoCompression:
            return 0;
        case CompressionLevel::SmallestSize:
            return BROTLI_MAX_QUALITY;
        case CompressionLevel::Optimal:
            break;
    }
    return BROTLI_DEFAULT_QUALITY;
}

std::vector<uint8_t> Deflate(CompressionFormat format, std::span<const uint8_t> data,
                             CompressionLevel level) {
    z_stream z;
    std::memset(&z, 0, sizeof z);
    // zlib reads the wrapper from this number: 15 is the 32 KiB window with a zlib header, adding
    // 16 asks for a gzip header instead, and a negative value means raw data without any wrapper.
    const int bits = format == CompressionFormat::Gzip      ? 15 + 16
                     : format == CompressionFormat::Deflate ? -15
                                                            : 15;
    if (deflateInit2(&z, ZlibLevel(level), Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw InvalidOperationException("zlib could not start a compressor.");
    // With room for the worst case, a single deflate call with Z_FINISH can complete the stream,
    // so any result but Z_STREAM_END counts as a failure.
    std::vector<uint8_t> out(deflateBound(&z, data.size()) + 32);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    const size_t size = out.size() - z.avail_out;
    // Released before the result is checked, so the throwing path frees the compressor too.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw InvalidOperationException("zlib compression failed.");
    out.resize(size);
    return out;
}

}  // namespace

std::vector<uint8_t> Compression::Compress(CompressionFormat format, std::span<const uint8_t> data,
                                           CompressionLevel level) {
    if (format != CompressionFormat::Brotli) {
        // zlib counts input in a 32-bit uInt; the limit keeps the cast in Deflate from cutting the
        // size short.
        if (data.size() > 0x7fffffffu) throw ArgumentException("Input too large for one call.");
        return Deflate(format, data, level);
    }
    std::vector<uint8_t> out(BrotliEncoderMaxCompressedSize(data.size()) + 16);
    // Holds the buffer's capacity going in and the number of bytes written coming out.
    size_t size = out.size();
    if (!BrotliEncoderCompress(BrotliQuality(level), BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                               data.size(), data.data(), &size, out.data()))
        throw InvalidOperationException("Brotli compression failed.");
    out.resize(size);
    return out;
}

std::vector<uint8_t> Compression::Decompress(CompressionFormat format,
                                             std::span<const uint8_t> data, size_t maxOutput) {
    auto decoder = StreamDecoder::Create(format, maxOutput);
    std::vector<uint8_t> out;
    auto status = decoder->Write(data, out);
    // Write alone cannot tell a pause from a truncated input, so Finish gives the verdict. An
    // error or TooLarge from Write is kept as it is.
    if (status == StreamDecoder::Status::NeedMore || status == StreamDecoder::Status::Finished)
        status = decoder->Finish(out);
    switch (status) {
        case StreamDecoder::Status::Finished:
            return out;
        case StreamDecoder::Status::TooLarge:
            throw InvalidDataException("The decompressed data exceeds the limit of " +
                                       std::to_string(maxOutput) + " bytes.");
        default:
            throw InvalidDataException(
                "The compressed data is damaged, truncated or of another "
                "format.");
    }
}

}  // namespace Engine
