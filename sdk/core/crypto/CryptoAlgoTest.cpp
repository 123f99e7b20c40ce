/*
 * Checks the AES algorithm, the pass-through, the chains of compression and encryption, and the
 * hash and Base64 helpers. Some tests rebuild the key and IV with the engine's own primitives, so
 * a change to the iteration count or the byte layout fails here even where a round trip would
 * still pass. Salts are random, so ciphertext is compared by size, by difference or by decrypting
 * it, not with fixed bytes.
 */
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Crypto.h"
#include "engine/sys/CryptographicException.h"
#include "engine/sys/InvalidDataException.h"
#include "sdk/core/compression/CompressorFactory.h"
#include "sdk/core/crypto/AesCryptoAlgo.h"
#include "sdk/core/crypto/CryptoExtensions.h"
#include "sdk/core/crypto/CryptoFactory.h"
#include "sdk/core/crypto/HashExtensions.h"
#include "sdk/core/crypto/NoCryptoAlgo.h"
#include "sdk/core/testing/TaskWaiting.h"

namespace Zantry::Moxel::Core::Crypto {
namespace {

using Bytes = std::vector<uint8_t>;
using Extensions::HashExtensions;

Bytes Text(const std::string& s) {
    return {s.begin(), s.end()};
}

ICryptoAlgo& Aes() {
    return CryptoFactory::Get(EncryptionAlgo::Aes);
}

TEST(CryptoAlgoTest, AesSizesSaltAndRoundTrip) {
    struct Case {
        size_t plain, encrypted;
    };
    // PKCS7 adds 1 to 16 bytes and the salt 16 more. 15 bytes pad to 16 and give 32; 16 pad to 32
    // and give 48; 5000 pad to 5008 and give 5024.
    for (const Case c : {Case{0, 32}, Case{15, 32}, Case{16, 48}, Case{5000, 5024}}) {
        SCOPED_TRACE(c.plain);
        const Bytes plain(c.plain, 0x5A);
        const Bytes first = Aes().Encrypt(plain, "pw", 4096);
        // Sizes 7 and 3 do not divide the 16-byte cipher block, so blocks straddle reads. The
        // buffer size is not part of the format, and each side may choose its own.
        const Bytes second = Aes().Encrypt(plain, "pw", 7);
        EXPECT_EQ(first.size(), c.encrypted);
        EXPECT_NE(first, second);  // a new salt each time
        // The first 16 bytes are the salt itself, so this ties the difference to the salt and not
        // just to the ciphertext after it.
        EXPECT_NE(Bytes(first.begin(), first.begin() + 16),
                  Bytes(second.begin(), second.begin() + 16));
        EXPECT_EQ(Aes().Decrypt(first, "pw", 4096), plain);
        EXPECT_EQ(Aes().Decrypt(second, "pw", 3), plain);
    }
}

TEST(CryptoAlgoTest, KeyIsTheFirst32DerivedBytesAndIvTheNext16) {
    const Bytes plain = Text("the quick brown fox jumps over the lazy dog");
    const Bytes encrypted = Aes().Encrypt(plain, "secret", 4096);
    const std::span<const uint8_t> salt(encrypted.data(), 16);
    // The numbers are written out instead of taken from AesCryptoAlgo's constants, so changing a
    // constant fails this test, just as it would make existing encrypted data unreadable.
    const Bytes derived =
        ::Engine::Crypto::Pbkdf2Sha256(::Engine::Crypto::AsBytes("secret"), salt, 10000, 48);
    const Bytes decrypted = ::Engine::Crypto::AesCbcDecrypt(std::span(derived).first(32),
                                                            std::span(derived).subspan(32, 16),
                                                            std::span(encrypted).subspan(16));
    EXPECT_EQ(decrypted, plain);
}

TEST(CryptoAlgoTest, BadInputFailsWithTheRightError) {
    try {
        // Ten bytes cannot fill the 16-byte salt, so decryption stops before any key is derived.
        Aes().Decrypt(Bytes(10, 1), "pw", 4096);
        ADD_FAILURE() << "no error";
    } catch (const ::Engine::InvalidDataException& e) {
        EXPECT_STREQ(e.what(), "Stream is too short to contain a valid encryption header.");
    }
    // A wrong password fails at the final block (padding), bar the rare lucky padding.
    int failures = 0;
    // Garbage ends in valid padding about once in 256 tries, mostly as a single 0x01 byte.
    // Allowing two such cases in eight leaves a chance failure at roughly 1 in 300,000. An
    // exception of another type is not caught and fails the test.
    for (int i = 0; i < 8; ++i) {
        const Bytes encrypted = Aes().Encrypt(Text("payload"), "right", 4096);
        try {
            Aes().Decrypt(encrypted, "wrong", 4096);
        } catch (const ::Engine::CryptographicException&) {
            ++failures;
        }
    }
    EXPECT_GE(failures, 6);

    auto in = std::make_shared<IO::MemoryStream>(Bytes(3, 0));
    auto out = std::make_shared<IO::MemoryStream>();
    // The same short-input error, but the call itself succeeds and the exception comes out of
    // Result.
    auto task = Aes().DecryptAsync(in, out, "pw", 4096, {});
    ASSERT_TRUE(Testing::WaitPumping(task));
    EXPECT_THROW(task.Result(), ::Engine::InvalidDataException);

    ::Engine::CancellationTokenSource cancel;
    // Cancelling before the call keeps timing out of the test: the task must end as cancelled, not
    // faulted.
    cancel.Cancel();
    auto cancelled = Aes().EncryptAsync(std::make_shared<IO::MemoryStream>(Text("x")), out, "pw",
                                        4096, cancel.Token());
    ASSERT_TRUE(Testing::WaitPumping(cancelled));
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST(CryptoAlgoTest, PassThroughForEveryOtherId) {
    for (int id : {0, 2, 255}) {
        SCOPED_TRACE(id);
        ICryptoAlgo& none = CryptoFactory::Get(static_cast<EncryptionAlgo>(id));
        EXPECT_NE(dynamic_cast<NoCryptoAlgo*>(&none), nullptr);
        Bytes data = Text("plain");
        const uint8_t* buffer = data.data();
        // An unchanged address after both calls shows that the buffer was moved all the way
        // through and not copied.
        Bytes same = none.Encrypt(std::move(data), "ignored", 4096);
        EXPECT_EQ(same.data(), buffer);
        EXPECT_EQ(none.Decrypt(std::move(same), "ignored", 4096).data(), buffer);
    }
    // Compares addresses, so two lookups must return the same shared instance.
    EXPECT_EQ(&Aes(), &CryptoFactory::Get(EncryptionAlgo::Aes));
}

TEST(CryptoAlgoTest, CompressedChainsRoundTripAndStartWithTheSalt) {
    using Compression::CompressionAlgo;
    using Compression::CompressorFactory;
    // These 3003 bytes are nearly all one letter, so three of the formats shrink them well below
    // that size even with the salt and padding added. Base64 grows them to 4004.
    const Bytes plain = Text(std::string(3000, 'b') + "end");
    for (CompressionAlgo id : {CompressionAlgo::GZip, CompressionAlgo::Deflate,
                               CompressionAlgo::Base64, CompressionAlgo::Brotli}) {
        SCOPED_TRACE(static_cast<int>(id));
        auto& compressor = CompressorFactory::Get(id);
        IO::MemoryStream in(plain), encrypted, out;
        CryptoExtensions::EncryptCompressed(Aes(), compressor, in, encrypted, "pw");
        // Smaller than the plain text: compressed before it was encrypted (bar Base64).
        if (id != CompressionAlgo::Base64) {
            EXPECT_LT(encrypted.Length(), plain.size());
        }
        // The salt leads, then the ciphertext of the compressed bytes.
        const Bytes compressed = compressor.Compress(plain);
        const std::span<const uint8_t> salt(encrypted.Buffer().data(), 16);
        const Bytes derived =
            ::Engine::Crypto::Pbkdf2Sha256(::Engine::Crypto::AsBytes("pw"), salt, 10000, 48);
        // This comparison relies on the compressor giving the same bytes for the same input each
        // time; only the salt, and so the ciphertext, varies between runs.
        EXPECT_EQ(::Engine::Crypto::AesCbcDecrypt(std::span(derived).first(32),
                                                  std::span(derived).subspan(32, 16),
                                                  std::span(encrypted.Buffer()).subspan(16)),
                  compressed);
        encrypted.Rewind();
        CryptoExtensions::DecryptCompressed(Aes(), compressor, encrypted, out, "pw");
        EXPECT_EQ(out.Buffer(), plain);

        // Only the round trip is checked for the tasks. Deflate uses a different level
        // asynchronously, so its compressed bytes need not match those above.
        auto asyncIn = std::make_shared<IO::MemoryStream>(plain);
        auto asyncEncrypted = std::make_shared<IO::MemoryStream>();
        auto asyncOut = std::make_shared<IO::MemoryStream>();
        auto enc = CryptoExtensions::EncryptCompressedAsync(Aes(), compressor, asyncIn,
                                                            asyncEncrypted, "pw");
        ASSERT_TRUE(Testing::WaitPumping(enc));
        // A true result from WaitPumping says that the task ended, not that it succeeded; Result
        // rethrows a failure.
        enc.Result();
        asyncEncrypted->Rewind();
        auto dec = CryptoExtensions::DecryptCompressedAsync(Aes(), compressor, asyncEncrypted,
                                                            asyncOut, "pw");
        ASSERT_TRUE(Testing::WaitPumping(dec));
        dec.Result();
        EXPECT_EQ(asyncOut->Buffer(), plain);
    }
}

TEST(HashExtensionsTest, HexHashesAndBase64) {
    const Bytes two = {0x0A, 0xFF};
    EXPECT_EQ(HashExtensions::ToHexString(two), "0AFF");
    // The length counts input bytes, not digits, so 1 takes just 0x0A and yields two characters.
    EXPECT_EQ(HashExtensions::ToHexString(two, 1), "0A");
    EXPECT_EQ(HashExtensions::ToHexString(two, 0), "");
    EXPECT_EQ(HashExtensions::Next(9), '9');
    EXPECT_EQ(HashExtensions::Next(10), 'A');
    EXPECT_EQ(HashExtensions::Next(15), 'F');
    struct Bad {
        int length;
        const char* text;
    };
    // Two digits per byte make 1073741823 the largest count whose doubled value, 2147483646, fits
    // a 32-bit int. The second case also exceeds the two-byte input, so its message requires the
    // maximum to be tested before the array size. The third is only one byte too long.
    for (const Bad b : {Bad{-1, "Negative length is not supported"},
                        Bad{1073741824, "Length exceeds max 1073741823."}, Bad{3, "length"}}) {
        SCOPED_TRACE(b.length);
        try {
            HashExtensions::ToHexString(two, b.length);
            ADD_FAILURE() << "no error";
        } catch (const ::Engine::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(b.text), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("'length'"), std::string::npos) << e.what();
        }
    }

    EXPECT_EQ(HashExtensions::ToSha1("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(HashExtensions::ToSha1(Text("abc")), HashExtensions::ToSha1("abc"));
    // The parts are hashed as one run, so {"a", "bc"} gives the SHA-256 of "abc". This digest is
    // in lower case, while ToSha1 returns upper case.
    EXPECT_EQ(HashExtensions::ComputeSha256Hash({"a", "bc"}),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(HashExtensions::ToBase64("abcd"), "YWJjZA==");
    EXPECT_EQ(HashExtensions::FromBase64("YWJjZA=="), "abcd");
    EXPECT_EQ(HashExtensions::FromBase64(Text("YWJj")), "abc");
    EXPECT_THROW(HashExtensions::FromBase64("*"), ::Engine::FormatException);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Crypto
