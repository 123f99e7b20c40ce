/*
 * Maps an algorithm id to one of five compressors held as function-local statics. The language
 * initialises them once, even when threads race on the first call, and callers get a reference
 * they do not own.
 */
#include "sdk/core/compression/CompressorFactory.h"

#include "sdk/core/compression/Base64Compressor.h"
#include "sdk/core/compression/BrotliCompression.h"
#include "sdk/core/compression/DeflateCompressor.h"
#include "sdk/core/compression/GZipCompressor.h"
#include "sdk/core/compression/NoCompressionCompressor.h"

namespace Zantry::Moxel::Core::Compression {

ICompressor& CompressorFactory::Get(CompressionAlgo algo) {
    static NoCompressionCompressor none;
    static GZipCompressor gzip;
    static DeflateCompressor deflate;
    static Base64Compressor base64;
    static BrotliCompression brotli;
    switch (algo) {
        case CompressionAlgo::GZip:
            return gzip;
        case CompressionAlgo::Deflate:
            return deflate;
        case CompressionAlgo::Base64:
            return base64;
        case CompressionAlgo::Brotli:
            return brotli;
        // None lands here, and so does a value cast from a byte that matches no enumerator, such
        // as 9.
        default:
            return none;
    }
}

}  // namespace Zantry::Moxel::Core::Compression
