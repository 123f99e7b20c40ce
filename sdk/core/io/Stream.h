#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::IO {

// A sequence of bytes read from its current position and written at it: what the
// compressors and the crypto algorithms stream through. Not thread-safe.
class Stream {
public:
    static constexpr size_t DefaultBufferSize = 4096;

    virtual ~Stream() = default;

    // Up to buffer.size() bytes; 0 only at the end.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(std::span<const uint8_t> data) = 0;
    virtual void Flush() {}

    // Everything from the current position to the end, read in blocks of bufferSize.
    std::vector<uint8_t> ReadToEnd(size_t bufferSize = DefaultBufferSize,
                                   const ::Engine::CancellationToken& token = {});
    // Copies the rest of this stream to destination in blocks of bufferSize; the token is
    // checked before each block.
    void CopyTo(Stream& destination, size_t bufferSize = DefaultBufferSize,
                const ::Engine::CancellationToken& token = {});
};

// A stream over a growable buffer in memory; writes at the position overwrite, then extend.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : buffer_(std::move(bytes)) {}
    explicit MemoryStream(std::span<const uint8_t> bytes) : buffer_(bytes.begin(), bytes.end()) {}

    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> data) override;

    size_t Position() const { return position_; }
    void SetPosition(size_t position);
    void Rewind() { position_ = 0; }
    size_t Length() const { return buffer_.size(); }
    void Reserve(size_t capacity) { buffer_.reserve(capacity); }

    // The whole contents, whatever the position.
    const std::vector<uint8_t>& Buffer() const { return buffer_; }
    std::vector<uint8_t> ToArray() const { return buffer_; }
    // Moves the contents out and leaves the stream empty.
    std::vector<uint8_t> TakeBuffer();

private:
    std::vector<uint8_t> buffer_;
    size_t position_ = 0;
};

// The asynchronous stream forms share their streams with the work on the pool, so the
// caller may drop its own references before the task completes.
using StreamPtr = std::shared_ptr<Stream>;

}  // namespace Zantry::Moxel::Core::IO
