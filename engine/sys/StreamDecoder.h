#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/sys/Compression.h"

namespace Engine {

// Decodes compressed input fed piece by piece, refusing to produce more than a bound, so a
// small hostile body cannot expand into unbounded memory.
class StreamDecoder {
public:
    enum class Status {
        NeedMore,  // everything so far decoded; more input expected
        Finished,  // the compressed stream ended
        Invalid,   // damaged or foreign data; nothing more is decoded
        TooLarge,  // the output would pass the bound; nothing more is decoded
    };

    static std::unique_ptr<StreamDecoder> Create(CompressionFormat format, size_t maxOutput);
    virtual ~StreamDecoder() = default;

    // Appends the decoded bytes to out. After Finished, further non-empty input is Invalid
    // (except further gzip members).
    virtual Status Write(std::span<const uint8_t> in, std::vector<uint8_t>& out) = 0;
    // End of input: Finished when the stream was complete, Invalid when it was cut short.
    virtual Status Finish(std::vector<uint8_t>& out) = 0;
    size_t outputSize() const { return produced_; }

protected:
    explicit StreamDecoder(size_t maxOutput) : max_(maxOutput) {}
    // Appends what fits; false when the bound would be passed.
    bool Emit(const uint8_t* data, size_t size, std::vector<uint8_t>& out);

private:
    size_t max_;
    size_t produced_ = 0;
};

}  // namespace Engine
