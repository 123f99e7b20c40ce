/*
 * Runs a whole payload through the engine codec selected by format_. Synchronous calls compress at
 * level_ and tasks at asyncLevel_, so the two paths may give different bytes for the same input,
 * though decompression needs only the format. Each result is complete before it is written, so a
 * codec error leaves the output untouched.
 */
#include "sdk/core/compression/CodecCompressor.h"

#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Compression {

using ::Engine::CompressionLevel;

void CodecCompressor::Compress(IO::Stream& input, IO::Stream& output) {
    output.Write(::Engine::Compression::Compress(format_, input.ReadToEnd(), level_));
}

void CodecCompressor::Decompress(IO::Stream& input, IO::Stream& output) {
    output.Write(::Engine::Compression::Decompress(format_, input.ReadToEnd()));
}

std::vector<uint8_t> CodecCompressor::Compress(std::vector<uint8_t> bytes) {
    return ::Engine::Compression::Compress(format_, bytes, level_);
}

std::vector<uint8_t> CodecCompressor::Decompress(std::vector<uint8_t> bytes) {
    return ::Engine::Compression::Decompress(format_, bytes);
}

::Engine::Task<void> CodecCompressor::CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                    ::Engine::CancellationToken token) {
    // The lambda copies the settings instead of capturing this, so the task does not depend on the
    // compressor's lifetime.
    return ::Engine::Tasks::Run(
        [input, output, token, format = format_, level = asyncLevel_] {
            auto compressed = ::Engine::Compression::Compress(
                format, input->ReadToEnd(IO::Stream::DefaultBufferSize, token), level);
            // The codec call takes no token, so this check catches a cancel that arrived during
            // it, before anything is written.
            token.ThrowIfCancellationRequested();
            output->Write(compressed);
        },
        token);
}

::Engine::Task<void> CodecCompressor::DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                      ::Engine::CancellationToken token) {
    return ::Engine::Tasks::Run(
        [input, output, token, format = format_] {
            auto plain = ::Engine::Compression::Decompress(
                format, input->ReadToEnd(IO::Stream::DefaultBufferSize, token));
            token.ThrowIfCancellationRequested();
            output->Write(plain);
        },
        token);
}

}  // namespace Zantry::Moxel::Core::Compression
