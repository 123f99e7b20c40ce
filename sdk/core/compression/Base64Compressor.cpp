/*
 * Turns bytes into Base64 text and back with the whole payload held in memory. The stream forms
 * drain the input from its position, pass the bytes to the array forms and write the result in one
 * call, so a decode that throws writes nothing. The task forms simply call the stream forms.
 */
#include "sdk/core/compression/Base64Compressor.h"

#include <string>
#include <string_view>

#include "engine/sys/Base64.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Compression {

std::vector<uint8_t> Base64Compressor::Compress(std::vector<uint8_t> bytes) {
    const std::string text = ::Engine::Base64::Encode(bytes);
    return {text.begin(), text.end()};
}

std::vector<uint8_t> Base64Compressor::Decompress(std::vector<uint8_t> bytes) {
    return ::Engine::Base64::Decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void Base64Compressor::Compress(IO::Stream& input, IO::Stream& output) {
    output.Write(Compress(input.ReadToEnd()));
}

void Base64Compressor::Decompress(IO::Stream& input, IO::Stream& output) {
    output.Write(Decompress(input.ReadToEnd()));
}

::Engine::Task<void> Base64Compressor::CompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                     ::Engine::CancellationToken) {
    // The token is unnamed and unused, so a cancel has no effect, and both streams are finished
    // with before the task is returned.
    Compress(*input, *output);
    return ::Engine::Tasks::CompletedTask();
}

::Engine::Task<void> Base64Compressor::DecompressAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                       ::Engine::CancellationToken) {
    Decompress(*input, *output);
    return ::Engine::Tasks::CompletedTask();
}

}  // namespace Zantry::Moxel::Core::Compression
