/*
 * Moves bytes between streams block by block, and implements a growable in-memory stream with one
 * position shared by reads and writes. ReadToEnd drains the source through CopyTo into a
 * MemoryStream and takes its buffer. Bytes just written to a MemoryStream can be read back only
 * after its position is moved back.
 */
#include "sdk/core/io/Stream.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::IO {

std::vector<uint8_t> Stream::ReadToEnd(size_t bufferSize,
                                       const ::Engine::CancellationToken& token) {
    MemoryStream out;
    CopyTo(out, bufferSize, token);
    return out.TakeBuffer();
}

void Stream::CopyTo(Stream& destination, size_t bufferSize,
                    const ::Engine::CancellationToken& token) {
    // Zero becomes the default size, because a read into an empty block would return 0 and look
    // like the end.
    std::vector<uint8_t> block(bufferSize == 0 ? DefaultBufferSize : bufferSize);
    for (;;) {
        token.ThrowIfCancellationRequested();
        const size_t n = Read(block);
        if (n == 0) return;
        destination.Write({block.data(), n});
    }
}

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    if (position_ >= buffer_.size()) return 0;
    const size_t n = std::min(buffer.size(), buffer_.size() - position_);
    std::memcpy(buffer.data(), buffer_.data() + position_, n);
    position_ += n;
    return n;
}

void MemoryStream::Write(std::span<const uint8_t> data) {
    if (data.empty()) return;
    // With 10 bytes held and the position at 8, writing 5 gives end 13: two bytes are overwritten
    // and three appended.
    const size_t end = position_ + data.size();
    if (end > buffer_.size()) buffer_.resize(end);
    std::memcpy(buffer_.data() + position_, data.data(), data.size());
    position_ = end;
}

void MemoryStream::SetPosition(size_t position) {
    // A position equal to the length is valid; the next write then appends.
    if (position > buffer_.size())
        throw ::Engine::ArgumentOutOfRangeException(
            "Position is beyond the end of the stream (Parameter 'position')");
    position_ = position;
}

std::vector<uint8_t> MemoryStream::TakeBuffer() {
    std::vector<uint8_t> out = std::move(buffer_);
    buffer_.clear();
    position_ = 0;
    return out;
}

}  // namespace Zantry::Moxel::Core::IO
