/*
 * Does hashing, key derivation, random filling and AES-256-CBC through OpenSSL, and holds the
 * streaming transform on which the one-shot AES calls are built. The library takes many lengths as
 * int, so sizes are checked or split before they are narrowed. Output buffers start at the largest
 * size a call may need and are cut to what it wrote. Library errors become exceptions in Fail,
 * except in the transform's last step, which reports bad padding itself. A transform takes any
 * number of Update calls, then one Final.
 */
#include "engine/sys/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/random.h>

#include <cerrno>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/sys/AesCbcTransform.h"
#include "engine/sys/CryptographicException.h"

namespace Engine {

namespace {

// Reports the oldest entry in OpenSSL's error queue, giving for example "SHA-1 failed: " and the
// library's text; with an empty queue the message stops at "failed".
[[noreturn]] void Fail(const char* what) {
    const unsigned long code = ERR_get_error();
    std::string message = std::string(what) + " failed";
    if (code != 0) {
        char text[256];
        ERR_error_string_n(code, text, sizeof text);
        message += ": ";
        message += text;
    }
    // The queue belongs to the thread and outlives this call, so leftovers would otherwise show up
    // in the message of a later, unrelated failure.
    ERR_clear_error();
    throw CryptographicException(message);
}

Crypto::Bytes Digest(const EVP_MD* md, Crypto::ByteView data, const char* name) {
    Crypto::Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) Fail(name);
    out.resize(size);
    return out;
}

}  // namespace

Crypto::Bytes Crypto::Sha1(ByteView data) {
    return Digest(EVP_sha1(), data, "SHA-1");
}

Crypto::Bytes Crypto::Sha256(ByteView data) {
    return Digest(EVP_sha256(), data, "SHA-256");
}

Crypto::Bytes Crypto::HmacSha256(ByteView key, ByteView data) {
    if (key.size() > INT_MAX) throw ArgumentException("HMAC key too long.");
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    // An empty view may carry a null pointer, which the HMAC interface can take as "no key given".
    // Pointing at a static byte with length 0 makes it a real, empty key.
    static const uint8_t empty = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &empty : key.data(), static_cast<int>(key.size()),
              data.data(), data.size(), out.data(), &size))
        Fail("HMAC-SHA256");
    // The buffer was sized for the largest digest the library knows; SHA-256 fills 32 bytes of it.
    out.resize(size);
    return out;
}

Crypto::Bytes Crypto::Pbkdf2Sha256(ByteView password, ByteView salt, int iterations,
                                   size_t length) {
    if (iterations < 1) throw ArgumentOutOfRangeException("iterations must be positive.");
    // The library takes the output length as an int, so larger values must be refused before the
    // casts below.
    if (length == 0 || length > INT_MAX) throw ArgumentOutOfRangeException("Bad output length.");
    if (password.size() > INT_MAX || salt.size() > INT_MAX)
        throw ArgumentException("Password or salt too long.");
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(length), out.data()) != 1)
        Fail("PBKDF2");
    return out;
}

Crypto::Bytes Crypto::RandomBytes(size_t count) {
    Bytes out(count);
    FillRandom(out);
    return out;
}

// The kernel's generator first: it holds no library state, so a pool thread still saving while
// the process exits (after the crypto library's exit handler has freed its locks) is safe.
// The library's generator only where the kernel has no such call.
void Crypto::FillRandom(std::span<uint8_t> out) {
    while (!out.empty()) {
        // The kernel may return fewer bytes than asked, so the span shrinks by what arrived and
        // the loop asks for the rest.
        const ssize_t got = getrandom(out.data(), out.size(), 0);
        if (got > 0) {
            out = out.subspan(static_cast<size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        // Only ENOSYS may pass on to the library's generator; other kernel errors end the call.
        if (got < 0 && errno != ENOSYS) Fail("Secure random");
        // RAND_bytes takes an int count, so a larger request is served in pieces, with the
        // remainder left to the next round.
        const size_t n = std::min<size_t>(out.size(), INT_MAX);
        if (RAND_bytes(out.data(), static_cast<int>(n)) != 1) Fail("Secure random");
        out = out.subspan(n);
    }
}

bool Crypto::FixedTimeEquals(ByteView a, ByteView b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    // Unlike memcmp, this does not stop at the first difference, so the time taken does not tell
    // how many leading bytes match.
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Crypto::Bytes Crypto::AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    AesCbcTransform t(AesCbcTransform::Direction::Encrypt, key, iv);
    Bytes out;
    // Padding adds 1 to 16 bytes, so one extra block is enough room for the whole result.
    out.reserve(plain.size() + AesBlockSize);
    t.Update(plain, out);
    t.Final(out);
    return out;
}

Crypto::Bytes Crypto::AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    AesCbcTransform t(AesCbcTransform::Direction::Decrypt, key, iv);
    Bytes out;
    out.reserve(cipher.size());
    t.Update(cipher, out);
    // With padding on, the library holds back the last full block during Update; Final checks its
    // padding and releases what remains.
    t.Final(out);
    return out;
}

std::string Crypto::ToHex(ByteView data) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // High half first: 0xAF gives 10 and 15, hence "af".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Owns the cipher context. If the transform's constructor throws after creating the context, the
// already built impl_ is still destroyed and frees it.
struct AesCbcTransform::Impl {
    EVP_CIPHER_CTX* ctx = nullptr;
    bool finished = false;
    ~Impl() {
        if (ctx) EVP_CIPHER_CTX_free(ctx);
    }
};

AesCbcTransform::AesCbcTransform(Direction direction, std::span<const uint8_t> key,
                                 std::span<const uint8_t> iv)
    : impl_(std::make_unique<Impl>()) {
    // The init call receives bare pointers and reads 32 and 16 bytes from them, so the lengths
    // must be checked here first.
    if (key.size() != Crypto::AesKeySize) throw ArgumentException("AES-256 needs a 32-byte key.");
    if (iv.size() != Crypto::AesBlockSize)
        throw ArgumentException("AES-CBC needs a 16-byte initialisation vector.");
    impl_->ctx = EVP_CIPHER_CTX_new();
    if (!impl_->ctx) Fail("AES context");
    if (EVP_CipherInit_ex(impl_->ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          direction == Direction::Encrypt ? 1 : 0) != 1)
        Fail("AES init");
    EVP_CIPHER_CTX_set_padding(impl_->ctx, 1);
}

AesCbcTransform::~AesCbcTransform() = default;

// Appends to out and leaves what it already holds. Input may be cut anywhere, because the context
// keeps an incomplete block until the next call.
void AesCbcTransform::Update(std::span<const uint8_t> in, std::vector<uint8_t>& out) {
    if (impl_->finished) throw InvalidOperationException("The transform is finished.");
    while (!in.empty()) {
        const size_t n = std::min<size_t>(in.size(), 1 << 20);
        const size_t at = out.size();
        // A call can yield more than it was given: after 17 bytes are encrypted, 16 come out and 1
        // waits, so 15 more bytes produce 16. The extra block covers this.
        out.resize(at + n + Crypto::AesBlockSize);
        int written = 0;
        if (EVP_CipherUpdate(impl_->ctx, out.data() + at, &written, in.data(),
                             static_cast<int>(n)) != 1) {
            // Drops the unfilled room before throwing, so out keeps only output from earlier
            // successful steps.
            out.resize(at);
            Fail("AES update");
        }
        out.resize(at + static_cast<size_t>(written));
        in = in.subspan(n);
    }
}

void AesCbcTransform::Final(std::vector<uint8_t>& out) {
    if (impl_->finished) throw InvalidOperationException("The transform is finished.");
    // Set before the library call, so the transform cannot be used again even when that call
    // fails.
    impl_->finished = true;
    const size_t at = out.size();
    out.resize(at + Crypto::AesBlockSize);
    int written = 0;
    if (EVP_CipherFinal_ex(impl_->ctx, out.data() + at, &written) != 1) {
        out.resize(at);
        // This path does not go through Fail, so it has to empty the error queue itself.
        ERR_clear_error();
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    out.resize(at + static_cast<size_t>(written));
}

}  // namespace Engine
