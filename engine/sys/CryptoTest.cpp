/*
 * Checks the crypto and Base64 classes against known answers, by round trips, and with input they
 * must refuse. Fixed vectors pin the exact output, while the streaming test compares the transform
 * with the one-shot call for several chunk sizes. Boundary cases concentrate on empty views, block
 * edges and padding, where the implementation takes special steps.
 */
#include "engine/sys/Crypto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/AesCbcTransform.h"
#include "engine/sys/Base64.h"
#include "engine/sys/CryptographicException.h"

namespace {

using namespace Engine;
using Bytes = std::vector<uint8_t>;

// Reads two digits per byte, so "6bc1" gives 0x6b and 0xc1. The bound i + 1 drops an odd last
// digit instead of reading a short pair.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

TEST(Crypto, KnownDigestsAndMacs) {
    const auto abc = Crypto::AsBytes("abc");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha1(abc)), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256(abc)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::ToHex(Crypto::Sha256({})),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(Crypto::AsBytes("Jefe"),
                                               Crypto::AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Exercises the empty-key branch; only the digest length is checked.
    EXPECT_EQ(Crypto::HmacSha256({}, abc).size(), 32u);
}

TEST(Crypto, Pbkdf2Vectors) {
    EXPECT_EQ(Crypto::ToHex(Crypto::Pbkdf2Sha256(Crypto::AsBytes("password"),
                                                 Crypto::AsBytes("salt"), 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    // 64 bytes are twice the SHA-256 output, so the derivation must compute and join two blocks.
    EXPECT_EQ(Crypto::ToHex(
                  Crypto::Pbkdf2Sha256(Crypto::AsBytes("passwd"), Crypto::AsBytes("salt"), 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    // 10,000 iterations and 48 bytes: key plus initialisation vector, as the file format uses.
    EXPECT_EQ(Crypto::Pbkdf2Sha256(Crypto::AsBytes("k"), Bytes(16, 1), 10000, 48).size(), 48u);
    // EXPECT_THROW accepts derived types, so this relies on ArgumentOutOfRangeException being a
    // kind of ArgumentException.
    EXPECT_THROW(Crypto::Pbkdf2Sha256(Crypto::AsBytes("k"), {}, 0, 32), ArgumentException);
}

TEST(Crypto, AesMatchesTheStandardVectorAndPadsEveryLength) {
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipher = Crypto::AesCbcEncrypt(key, iv, plain);
    // A plaintext that exactly fills a block still gains a whole block of padding: 16 bytes become
    // 32.
    ASSERT_EQ(cipher.size(), 32u);
    // The standard vector has no padding, so only the first block can be compared with it.
    EXPECT_EQ(Crypto::ToHex(Bytes(cipher.begin(), cipher.begin() + 16)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    EXPECT_EQ(Crypto::AesCbcDecrypt(key, iv, cipher), plain);

    struct Case {
        size_t plain, cipher;
    };
    // The expected size is (n / 16 + 1) * 16 with whole-number division: 15 gives 16, 16 gives 32,
    // and 1000 gives 63 * 16 = 1008.
    for (Case c : {Case{0, 16}, Case{15, 16}, Case{16, 32}, Case{17, 32}, Case{1000, 1008}}) {
        const Bytes p(c.plain, 0x5a);
        const Bytes e = Crypto::AesCbcEncrypt(key, iv, p);
        EXPECT_EQ(e.size(), c.cipher) << c.plain;
        EXPECT_EQ(Crypto::AesCbcDecrypt(key, iv, e), p) << c.plain;
    }
}

TEST(Crypto, AesRejectsBadKeysAndDamagedData) {
    const Bytes key(32, 7), iv(16, 9);
    // 16 bytes would be a valid AES-128 key, but the transform accepts only the 256-bit size.
    EXPECT_THROW(Crypto::AesCbcEncrypt(Bytes(16, 1), iv, {}), ArgumentException);
    EXPECT_THROW(Crypto::AesCbcEncrypt(key, Bytes(8, 1), {}), ArgumentException);
    const Bytes e = Crypto::AesCbcEncrypt(key, iv, Crypto::AsBytes("secret payload"));
    Bytes wrongKey = key;
    wrongKey[0] ^= 1;
    // Whether a wrong key shows up as bad padding depends on the decrypted last bytes. Fixed key,
    // vector and text keep the outcome the same on every run.
    EXPECT_THROW(Crypto::AesCbcDecrypt(wrongKey, iv, e), CryptographicException);
    // The 14-byte text encrypts to one block of 16. With 15 bytes left, Update has no full block
    // to decrypt and Final reports the failure.
    EXPECT_THROW(Crypto::AesCbcDecrypt(key, iv, Bytes(e.begin(), e.end() - 1)),
                 CryptographicException);  // not a whole number of blocks
}

TEST(Crypto, StreamedAesEqualsOneShotWhateverTheChunking) {
    const Bytes key = Crypto::RandomBytes(32), iv = Crypto::RandomBytes(16);
    Bytes plain(5000);
    // 31 is odd, so the pattern runs through all 256 byte values before it repeats, and a
    // misplaced or swapped block would show.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 31);
    const Bytes expected = Crypto::AesCbcEncrypt(key, iv, plain);
    // Covers chunks below a block, exactly one block, out of step with blocks, and the whole
    // plaintext. The ciphertext is 5008 bytes, so even the 5000 case decrypts in two calls, 5000
    // and then 8.
    for (size_t chunk : {1u, 7u, 16u, 333u, 5000u}) {
        AesCbcTransform enc(AesCbcTransform::Direction::Encrypt, key, iv);
        Bytes out;
        for (size_t at = 0; at < plain.size(); at += chunk)
            enc.Update(std::span(plain).subspan(at, std::min(chunk, plain.size() - at)), out);
        enc.Final(out);
        EXPECT_EQ(out, expected) << chunk;

        AesCbcTransform dec(AesCbcTransform::Direction::Decrypt, key, iv);
        Bytes back;
        for (size_t at = 0; at < out.size(); at += chunk)
            dec.Update(std::span(out).subspan(at, std::min(chunk, out.size() - at)), back);
        dec.Final(back);
        EXPECT_EQ(back, plain) << chunk;
        // A second Final must be refused by the finished flag, before the context is touched.
        EXPECT_THROW(dec.Final(back), InvalidOperationException);
    }
}

TEST(Crypto, RandomAndFixedTimeCompare) {
    const Bytes a = Crypto::RandomBytes(32), b = Crypto::RandomBytes(32);
    // Two random 32-byte values could match in principle, but the chance is negligible.
    EXPECT_NE(a, b);
    EXPECT_TRUE(Crypto::FixedTimeEquals(a, a));
    EXPECT_FALSE(Crypto::FixedTimeEquals(a, b));
    EXPECT_FALSE(Crypto::FixedTimeEquals(a, Bytes(a.begin(), a.end() - 1)));
    EXPECT_TRUE(Crypto::FixedTimeEquals({}, {}));
}

TEST(Base64, EncodesAndDecodesStrictly) {
    struct Case {
        std::string plain, encoded;
    };
    // Lengths 0 to 6 cover each remainder modulo 3: one byte left over needs two '=' signs, two
    // need one, none needs no padding.
    for (const Case& c :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
        const Bytes d = Base64::Decode(c.encoded);
        EXPECT_EQ(std::string(d.begin(), d.end()), c.plain);
    }
    const Bytes all = [] {
        Bytes b;
        // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
    // Spaces and line breaks around or inside the text are skipped.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy "), Base64::Decode("Zm9vYmFy"));
    // In order: padding missing, padding too short, a lone digit, a foreign character, data after
    // padding, and padding in front.
    for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!mFy", "Zg==Zg==", "=Zg="})
        EXPECT_THROW(Base64::Decode(bad), FormatException) << bad;
}

}  // namespace
