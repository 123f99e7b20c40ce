#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Hashes, MACs, key derivation, AES and secure random bytes over OpenSSL. Every call is
// self-contained, so any thread may call at any time. Failures throw
// CryptographicException; wrong sizes throw ArgumentException.
class Crypto {
public:
    using Bytes = std::vector<uint8_t>;
    using ByteView = std::span<const uint8_t>;

    static constexpr size_t AesKeySize = 32;
    static constexpr size_t AesBlockSize = 16;

    static ByteView AsBytes(std::string_view text) {
        return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
    }

    static Bytes Sha1(ByteView data);
    static Bytes Sha256(ByteView data);
    static Bytes HmacSha256(ByteView key, ByteView data);
    static Bytes Pbkdf2Sha256(ByteView password, ByteView salt, int iterations, size_t length);

    static Bytes RandomBytes(size_t count);
    static void FillRandom(std::span<uint8_t> out);

    // Takes the same time for any two inputs of one length; different lengths are unequal.
    static bool FixedTimeEquals(ByteView a, ByteView b);

    // AES-256-CBC with PKCS7 padding: a 32-byte key and a 16-byte initialisation vector.
    static Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
    // Bad padding (wrong key, damaged data) throws CryptographicException.
    static Bytes AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

    // Lower-case hexadecimal, two digits per byte.
    static std::string ToHex(ByteView data);
};

}  // namespace Engine
