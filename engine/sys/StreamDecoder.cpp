/*
 * Turns compressed pieces into bytes through zlib or Brotli, with a fixed limit on the total
 * output. Create picks the decoder; Write decodes its piece through a 16 KB stack buffer, and Emit
 * appends each chunk to the caller's vector while counting it against the limit. Invalid and
 * TooLarge are final, so later writes decode nothing. Finish turns a stream that has not reached
 * its end into Invalid.
 */
#include "engine/sys/StreamDecoder.h"

#include <brotli/decode.h>
#include <zlib.h>

#include <cstring>

namespace Engine {

bool StreamDecoder::Emit(const uint8_t* data, size_t size, std::vector<uint8_t>& out) {
    // produced_ never exceeds max_, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a limit of 100 and 90 produced, 11 bytes are refused whole and 10 are taken.
    if (size > max_ - produced_) return false;
    out.insert(out.end(), data, data + size);
    produced_ += size;
    return true;
}

namespace {

constexpr size_t kChunk = 16384;

class ZlibDecoder : public StreamDecoder {
public:
    ZlibDecoder(CompressionFormat format, size_t maxOutput)
        : StreamDecoder(maxOutput), gzip_(format == CompressionFormat::Gzip) {
        // Zeroed allocator fields make zlib use its own allocation functions.
        std::memset(&z_, 0, sizeof z_);
        // 15 is the largest window, 32 KB; adding 16 makes zlib expect a gzip wrapper, and a
        // negative value means raw deflate without header or checksum.
        const int bits = format == CompressionFormat::Gzip      ? 15 + 16
                         : format == CompressionFormat::Deflate ? -15
                                                                : 15;
        ok_ = inflateInit2(&z_, bits) == Z_OK;
    }
    ~ZlibDecoder() override {
        if (ok_) inflateEnd(&z_);
    }

    Status Write(std::span<const uint8_t> in, std::vector<uint8_t>& out) override {
        if (!ok_) return status_ = Status::Invalid;
        if (status_ == Status::Invalid || status_ == Status::TooLarge) return status_;
        z_.next_in = const_cast<Bytef*>(in.data());
        z_.avail_in = static_cast<uInt>(in.size());
        for (;;) {
            if (status_ == Status::Finished) {
                if (z_.avail_in == 0) return status_;
                // Only gzip allows another member after the end of one.
                if (!gzip_ || inflateReset(&z_) != Z_OK) return status_ = Status::Invalid;
                // Back to NeedMore, so a further member that is cut short fails in Finish;
                // produced_ keeps counting, so the limit spans all members.
                status_ = Status::NeedMore;
            }
            // A full buffer may mean more output is waiting, so 40000 bytes decoded from one piece
            // can take passes of 16384, 16384 and 7232.
            uint8_t buffer[kChunk];
            z_.next_out = buffer;
            z_.avail_out = sizeof buffer;
            const int rc = inflate(&z_, Z_NO_FLUSH);
            const size_t produced = sizeof buffer - z_.avail_out;
            // Z_BUF_ERROR only says that no progress was possible, not that the data is damaged.
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return status_ = Status::Invalid;
            if (!Emit(buffer, produced, out)) return status_ = Status::TooLarge;
            if (rc == Z_STREAM_END) {
                status_ = Status::Finished;
                continue;
            }
            // Input used up and no output held back: wait for more.
            if (z_.avail_in == 0 && z_.avail_out != 0) return status_;
            if (rc == Z_BUF_ERROR && produced == 0) return status_;
        }
    }

    Status Finish(std::vector<uint8_t>&) override {
        if (status_ == Status::NeedMore) status_ = Status::Invalid;  // cut short
        return status_;
    }

private:
    z_stream z_;
    bool ok_ = false;
    bool gzip_;
    Status status_ = Status::NeedMore;
};

class BrotliStreamDecoder : public StreamDecoder {
public:
    explicit BrotliStreamDecoder(size_t maxOutput)
        : StreamDecoder(maxOutput),
          state_(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)) {}
    ~BrotliStreamDecoder() override {
        if (state_) BrotliDecoderDestroyInstance(state_);
    }

    Status Write(std::span<const uint8_t> in, std::vector<uint8_t>& out) override {
        if (!state_) return status_ = Status::Invalid;
        if (status_ == Status::Invalid || status_ == Status::TooLarge) return status_;
        if (status_ == Status::Finished) {
            if (!in.empty()) status_ = Status::Invalid;
            return status_;
        }
        size_t availIn = in.size();
        const uint8_t* nextIn = in.data();
        for (;;) {
            uint8_t buffer[kChunk];
            size_t availOut = sizeof buffer;
            uint8_t* nextOut = buffer;
            const BrotliDecoderResult rc = BrotliDecoderDecompressStream(
                state_, &availIn, &nextIn, &availOut, &nextOut, nullptr);
            // Emitted before the result is looked at, so the last chunk of a finished stream is
            // not lost.
            if (!Emit(buffer, sizeof buffer - availOut, out)) return status_ = Status::TooLarge;
            if (rc == BROTLI_DECODER_RESULT_ERROR) return status_ = Status::Invalid;
            if (rc == BROTLI_DECODER_RESULT_SUCCESS) {
                // Unlike gzip, no further member may follow, so bytes after the end make the
                // stream Invalid.
                status_ = availIn > 0 ? Status::Invalid : Status::Finished;
                return status_;
            }
            if (rc == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) return status_;
            // NEEDS_MORE_OUTPUT: go round again.
        }
    }

    Status Finish(std::vector<uint8_t>&) override {
        if (status_ == Status::NeedMore) status_ = Status::Invalid;  // cut short
        return status_;
    }

private:
    BrotliDecoderState* state_;
    Status status_ = Status::NeedMore;
};

}  // namespace

std::unique_ptr<StreamDecoder> StreamDecoder::Create(CompressionFormat format, size_t maxOutput) {
    if (format == CompressionFormat::Brotli)
        return std::make_unique<BrotliStreamDecoder>(maxOutput);
    return std::make_unique<ZlibDecoder>(format, maxOutput);
}

}  // namespace Engine
