/*
 * Hands data through unchanged, so compressing and decompressing are the same copy. The
 * synchronous stream forms copy on the caller's thread, while both task forms go through
 * CopyAsync. Data is written as it is read, so a cancelled or failed copy can leave part of it in
 * the output.
 */
#include "sdk/core/compression/NoCompressionCompressor.h"

#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Compression {

void NoCompressionCompressor::Compress(IO::Stream& input, IO::Stream& output) {
    input.CopyTo(output);
}

void NoCompressionCompressor::Decompress(IO::Stream& input, IO::Stream& output) {
    input.CopyTo(output);
}

::Engine::Task<void> NoCompressionCompressor::CompressAsync(IO::StreamPtr input,
                                                            IO::StreamPtr output,
                                                            ::Engine::CancellationToken token) {
    return CopyAsync(std::move(input), std::move(output), std::move(token));
}

::Engine::Task<void> NoCompressionCompressor::DecompressAsync(IO::StreamPtr input,
                                                              IO::StreamPtr output,
                                                              ::Engine::CancellationToken token) {
    return CopyAsync(std::move(input), std::move(output), std::move(token));
}

::Engine::Task<void> NoCompressionCompressor::CopyAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                        ::Engine::CancellationToken token,
                                                        size_t bufferSize) {
    // The token goes to both Run and CopyTo, so a cancel can take effect before the copy starts as
    // well as during it. The captured pointers keep both streams alive until the copy ends.
    return ::Engine::Tasks::Run(
        [input, output, token, bufferSize] { input->CopyTo(*output, bufferSize, token); }, token);
}

}  // namespace Zantry::Moxel::Core::Compression
