/*
 * Checks the compressors through the factory: round trips by each calling style, the byte layout
 * of the formats, the pass-through for unmapped ids, and whether a failure surfaces at the call or
 * in the task.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/InvalidDataException.h"
#include "sdk/core/compression/CompressorFactory.h"
#include "sdk/core/compression/NoCompressionCompressor.h"
#include "sdk/core/testing/TaskWaiting.h"

namespace Zantry::Moxel::Core::Compression {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Text(const std::string& s) {
    return {s.begin(), s.end()};
}

const std::vector<CompressionAlgo> kCodecs = {CompressionAlgo::None, CompressionAlgo::GZip,
                                              CompressionAlgo::Deflate, CompressionAlgo::Base64,
                                              CompressionAlgo::Brotli};

TEST(CompressorsTest, EveryIdRoundTripsThroughArraysStreamsAndTasks) {
    // Empty input, a single byte, and a long run with a different ending, so that a loss in the
    // last few bytes would show.
    const Bytes inputs[] = {{}, Text("a"), Text(std::string(10000, 'z') + "tail")};
    for (CompressionAlgo id : kCodecs) {
        ICompressor& c = CompressorFactory::Get(id);
        for (const Bytes& input : inputs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(id)) + "/" + std::to_string(input.size()));
            EXPECT_EQ(c.Decompress(c.Compress(input)), input);

            // Stream forms: both streams stay usable afterwards.
            IO::MemoryStream in(input), packed;
            c.Compress(in, packed);
            // Compressing leaves the position at the end of packed, and Decompress reads from the
            // position, so without the rewind it would find no data.
            packed.Rewind();
            IO::MemoryStream out;
            c.Decompress(packed, out);
            EXPECT_EQ(out.Buffer(), input);
            // A further write shows that the output was left open and positioned at its end: the
            // length grows by exactly one.
            out.Write(Text("!"));
            EXPECT_EQ(out.Length(), input.size() + 1);

            auto asyncIn = std::make_shared<IO::MemoryStream>(input);
            auto asyncPacked = std::make_shared<IO::MemoryStream>();
            ASSERT_TRUE(Testing::WaitPumping(c.CompressAsync(asyncIn, asyncPacked)));
            asyncPacked->Rewind();
            auto asyncOut = std::make_shared<IO::MemoryStream>();
            auto t = c.DecompressAsync(asyncPacked, asyncOut);
            ASSERT_TRUE(Testing::WaitPumping(t));
            t.Result();
            EXPECT_EQ(asyncOut->Buffer(), input);
        }
    }
}

TEST(CompressorsTest, FormatsOnTheWire) {
    // Empty gzip input is still a whole member: magic, header, empty block, CRC and size.
    const Bytes gzip = CompressorFactory::Get(CompressionAlgo::GZip).Compress({});
    // A gzip member has 10 header bytes and 8 trailer bytes, so 18 is the floor before any block
    // data is counted.
    ASSERT_GE(gzip.size(), 18u);
    EXPECT_EQ(gzip[0], 0x1F);
    EXPECT_EQ(gzip[1], 0x8B);

    ICompressor& base64 = CompressorFactory::Get(CompressionAlgo::Base64);
    EXPECT_TRUE(base64.Compress({}).empty());
    // Three bytes fill one group of four characters exactly. The fourth byte of "abcd" starts a
    // second group, which needs two padding signs.
    EXPECT_EQ(base64.Compress(Text("abc")), Text("YWJj"));
    EXPECT_EQ(base64.Compress(Text("abcd")), Text("YWJjZA=="));
    EXPECT_THROW(base64.Decompress(Text("not base64!")), ::Engine::FormatException);

    // Raw DEFLATE: neither a zlib header (0x78 ..) nor a gzip one; the last block starts it.
    ICompressor& deflate = CompressorFactory::Get(CompressionAlgo::Deflate);
    const Bytes raw = deflate.Compress(Text(std::string(200, 'q')));
    ASSERT_FALSE(raw.empty());
    EXPECT_NE(raw[0], 0x78);
    EXPECT_NE(raw[0], 0x1F);
    // The first gzip byte, 0x1F, has its low three bits set. Raw DEFLATE reads them as a final
    // block of type 3, which is reserved, so inflating fails at once.
    EXPECT_THROW(deflate.Decompress(gzip), ::Engine::InvalidDataException);
    EXPECT_THROW(CompressorFactory::Get(CompressionAlgo::GZip).Decompress(raw),
                 ::Engine::InvalidDataException);
    EXPECT_THROW(CompressorFactory::Get(CompressionAlgo::Brotli).Decompress(Text("junk")),
                 ::Engine::InvalidDataException);
}

TEST(CompressorsTest, UnknownIdsPassTheVeryBufferThrough) {
    // None, the first id past Brotli, the largest four-bit value and the largest byte are among
    // these.
    for (int id : {0, 5, 9, 15, 255}) {
        SCOPED_TRACE(id);
        ICompressor& c = CompressorFactory::Get(static_cast<CompressionAlgo>(id));
        EXPECT_NE(dynamic_cast<NoCompressionCompressor*>(&c), nullptr);
        Bytes data = Text("kept as it is");
        const uint8_t* buffer = data.data();
        // The move matters: passing data as an lvalue would copy it into the parameter, and the
        // pointer comparison would fail.
        Bytes same = c.Compress(std::move(data));
        EXPECT_EQ(same.data(), buffer);
        EXPECT_EQ(c.Decompress(std::move(same)).data(), buffer);
    }
    EXPECT_EQ(&CompressorFactory::Get(CompressionAlgo::GZip),
              &CompressorFactory::Get(CompressionAlgo::GZip));
}

TEST(CompressorsTest, Base64AsyncFailsAtTheCallAndCodecsFailInTheTask) {
    auto bad = std::make_shared<IO::MemoryStream>(Text("%%%"));
    auto out = std::make_shared<IO::MemoryStream>();
    EXPECT_THROW((void)CompressorFactory::Get(CompressionAlgo::Base64).DecompressAsync(bad, out),
                 ::Engine::FormatException);

    // The codec runs inside the task, so this call returns normally and the exception waits there
    // until Result rethrows it.
    auto task = CompressorFactory::Get(CompressionAlgo::GZip).DecompressAsync(bad, out);
    ASSERT_TRUE(Testing::WaitPumping(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), ::Engine::InvalidDataException);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Compression
