/*
 * Tests one-shot compression and the incremental StreamDecoder on the same sample data. Round
 * trips cover the formats and levels, and other tests compare the output with the standards,
 * damage it, join gzip members and feed a decoder one byte at a time. The last ones check that the
 * output limit holds even when a small input expands enormously.
 */
#include "engine/sys/Compression.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/sys/InvalidDataException.h"
#include "engine/sys/StreamDecoder.h"

namespace {

using namespace Engine;
using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Builds 43,458 bytes from only 37 different lines, so real compression shrinks it far below the
// quarter that the round-trip test demands.
Bytes Sample() {
    std::string s;
    for (int i = 0; i < 2000; ++i) s += "line " + std::to_string(i % 37) + " of the sample\n";
    return Text(s);
}

TEST(Compression, RoundTripsEveryFormatAndLevel) {
    const Bytes data = Sample();
    for (auto format : {CompressionFormat::Gzip, CompressionFormat::Deflate,
                        CompressionFormat::Zlib, CompressionFormat::Brotli})
        for (auto level : {CompressionLevel::Optimal, CompressionLevel::Fastest,
                           CompressionLevel::NoCompression, CompressionLevel::SmallestSize}) {
            const Bytes packed = Compression::Compress(format, data, level);
            EXPECT_EQ(Compression::Decompress(format, packed), data)
                << static_cast<int>(format) << "/" << static_cast<int>(level);
            // Left out because stored zlib data is slightly larger than its input: headers are
            // added and nothing is saved.
            if (level != CompressionLevel::NoCompression) {
                EXPECT_LT(packed.size(), data.size() / 4);
            }
        }
    // Empty input still makes a complete stream.
    for (auto format :
         {CompressionFormat::Gzip, CompressionFormat::Deflate, CompressionFormat::Brotli}) {
        const Bytes packed = Compression::Compress(format, {});
        EXPECT_FALSE(packed.empty());
        EXPECT_TRUE(Compression::Decompress(format, packed).empty());
    }
}

TEST(Compression, FormatsAreWhatTheyClaim) {
    const Bytes data = Sample();
    const Bytes gz = Compression::Compress(CompressionFormat::Gzip, data);
    // The two bytes that open every gzip member.
    EXPECT_EQ(gz[0], 0x1f);
    EXPECT_EQ(gz[1], 0x8b);
    // The raw stream is exactly what zlib's raw inflater reads, with nothing around it.
    const Bytes raw = Compression::Compress(CompressionFormat::Deflate, data);
    z_stream z;
    std::memset(&z, 0, sizeof z);
    // Negative window bits select raw inflate, which expects no header and checks no trailer.
    ASSERT_EQ(inflateInit2(&z, -15), Z_OK);
    Bytes out(data.size());
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
    // No input may be left over: a trailer after the raw stream would show up here as unread
    // bytes.
    EXPECT_EQ(z.avail_in, 0u);
    inflateEnd(&z);
    EXPECT_EQ(out, data);
    // A gzip member is not raw deflate.
    EXPECT_THROW(Compression::Decompress(CompressionFormat::Deflate, gz), InvalidDataException);
}

TEST(Compression, DamagedTruncatedOrForeignDataFails) {
    const Bytes data = Sample();
    for (auto format : {CompressionFormat::Gzip, CompressionFormat::Deflate,
                        CompressionFormat::Zlib, CompressionFormat::Brotli}) {
        Bytes packed = Compression::Compress(format, data);
        // Half of a valid stream decodes without error up to the cut, so this checks that a
        // missing end is reported and partial output is not returned.
        const Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
        EXPECT_THROW(Compression::Decompress(format, cut), InvalidDataException);
        EXPECT_THROW(Compression::Decompress(format, Text("plainly not compressed at all")),
                     InvalidDataException);
    }
    Bytes gz = Compression::Compress(CompressionFormat::Gzip, data);
    // A gzip trailer is four bytes of CRC followed by four of length, so the sixth byte from the
    // end lies inside the CRC. Flipping all its bits guarantees a mismatch while the compressed
    // data stays intact.
    gz[gz.size() - 6] ^= 0xff;  // CRC in the trailer
    EXPECT_THROW(Compression::Decompress(CompressionFormat::Gzip, gz), InvalidDataException);
}

TEST(Compression, ConcatenatedGzipMembersDecodeAsOne) {
    Bytes a = Compression::Compress(CompressionFormat::Gzip, Text("first;"));
    const Bytes b = Compression::Compress(CompressionFormat::Gzip, Text("second"));
    // Two complete members back to back are themselves a valid gzip file, and its content is the
    // two texts joined.
    a.insert(a.end(), b.begin(), b.end());
    EXPECT_EQ(Compression::Decompress(CompressionFormat::Gzip, a), Text("first;second"));
}

TEST(StreamDecoder, ByteByByteEqualsOneShotAndTheBoundHolds) {
    const Bytes data = Sample();
    for (auto format :
         {CompressionFormat::Gzip, CompressionFormat::Deflate, CompressionFormat::Brotli}) {
        const Bytes packed = Compression::Compress(format, data);
        // The limit equals the exact size of the data, which must still be accepted.
        auto decoder = StreamDecoder::Create(format, data.size());
        Bytes out;
        StreamDecoder::Status status = StreamDecoder::Status::NeedMore;
        // Only the status after the last byte is kept; by then the decoder must have recognised
        // the end of the stream without being told.
        for (uint8_t byte : packed) status = decoder->Write({&byte, 1}, out);
        EXPECT_EQ(status, StreamDecoder::Status::Finished);
        EXPECT_EQ(decoder->Finish(out), StreamDecoder::Status::Finished);
        EXPECT_EQ(out, data);

        // One byte less room than the data needs: refused, and no more than the bound kept.
        auto bounded = StreamDecoder::Create(format, data.size() - 1);
        Bytes partial;
        EXPECT_EQ(bounded->Write(packed, partial), StreamDecoder::Status::TooLarge);
        EXPECT_LT(partial.size(), data.size());
        // The refusal is lasting: offering more input after TooLarge gives the same answer.
        EXPECT_EQ(bounded->Write(packed, partial), StreamDecoder::Status::TooLarge);
    }
}

TEST(StreamDecoder, AHostileBombIsStoppedAtTheBound) {
    // 64 MiB of zeros packs into a few tens of kilobytes.
    const Bytes zeros(64u << 20, 0);
    const Bytes bomb = Compression::Compress(CompressionFormat::Gzip, zeros);
    // Confirms that the input really is small, so that the limit is reached by expansion and not
    // by the input's own size.
    ASSERT_LT(bomb.size(), 200000u);
    // The limit is 1 MiB, a sixty-fourth of what the input would expand to.
    auto decoder = StreamDecoder::Create(CompressionFormat::Gzip, 1u << 20);
    Bytes out;
    EXPECT_EQ(decoder->Write(bomb, out), StreamDecoder::Status::TooLarge);
    EXPECT_LE(out.size(), 1u << 20);
    // The one-shot call must pass its limit on to the decoder and report the excess as an
    // exception.
    EXPECT_THROW(Compression::Decompress(CompressionFormat::Gzip, bomb, 1u << 20),
                 InvalidDataException);
}

}  // namespace
