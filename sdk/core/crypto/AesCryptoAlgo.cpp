/*
 * Encrypts and decrypts streams under a password. EncryptStream writes a new salt, derives the key
 * and IV from it, and lets Transform pump the data through the cipher; DecryptStream reads the
 * salt back and repeats the derivation. The array forms wrap their bytes in memory streams, and
 * the task forms run the same two functions. Output is written as it is produced, so a failure or
 * cancel can leave part of it behind.
 */
#include "sdk/core/crypto/AesCryptoAlgo.h"

#include <algorithm>
#include <span>

#include "engine/sys/AesCbcTransform.h"
#include "engine/sys/Crypto.h"
#include "engine/sys/InvalidDataException.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Crypto {

namespace {
using ::Engine::AesCbcTransform;

// Key bytes 0-31, IV bytes 32-47; wiped when the call ends.
struct DerivedKey {
    // One derivation of 48 bytes supplies both parts, so the IV is not stored with the ciphertext:
    // password and salt are enough to rebuild it. Key() and Iv() are views into this vector and
    // must not outlive the object.
    std::vector<uint8_t> bytes;
    DerivedKey(const std::string& password, std::span<const uint8_t> salt)
        : bytes(::Engine::Crypto::Pbkdf2Sha256(::Engine::Crypto::AsBytes(password), salt,
                                               AesCryptoAlgo::Iterations,
                                               AesCryptoAlgo::KeySize + AesCryptoAlgo::IvSize)) {}
    ~DerivedKey() { std::fill(bytes.begin(), bytes.end(), uint8_t{0}); }
    std::span<const uint8_t> Key() const { return {bytes.data(), AesCryptoAlgo::KeySize}; }
    std::span<const uint8_t> Iv() const {
        return {bytes.data() + AesCryptoAlgo::KeySize, AesCryptoAlgo::IvSize};
    }
};

void Transform(AesCbcTransform& transform, IO::Stream& input, IO::Stream& output, size_t bufferSize,
               const ::Engine::CancellationToken& token) {
    // With a size of 0 the block would be empty, and its read would return 0 and pass for the end
    // of the input, so the default size stands in.
    std::vector<uint8_t> block(bufferSize == 0 ? IO::Stream::DefaultBufferSize : bufferSize);
    std::vector<uint8_t> out;
    for (;;) {
        token.ThrowIfCancellationRequested();
        const size_t n = input.Read(block);
        if (n == 0) break;
        out.clear();
        // Reads need not line up with the cipher's 16-byte blocks. After a single 7-byte read
        // there is no full block to emit, so the transform holds the bytes until later ones
        // complete it.
        transform.Update({block.data(), n}, out);
        output.Write(out);
    }
    out.clear();
    // Encrypting, this emits the padded last block, so even empty input yields 16 bytes.
    // Decrypting, it checks and strips the padding, by which time earlier plaintext has already
    // reached the output.
    transform.Final(out);
    output.Write(out);
}
}  // namespace

std::array<uint8_t, AesCryptoAlgo::SaltSize> AesCryptoAlgo::GenerateRandomSalt() {
    std::array<uint8_t, SaltSize> salt{};
    ::Engine::Crypto::FillRandom(salt);
    return salt;
}

void AesCryptoAlgo::EncryptStream(IO::Stream& input, IO::Stream& output,
                                  const std::string& password, size_t bufferSize,
                                  const ::Engine::CancellationToken& token) {
    const auto salt = GenerateRandomSalt();
    // The salt goes out unencrypted and first, because decryption can derive nothing until it has
    // it.
    output.Write(salt);
    const DerivedKey derived(password, salt);
    AesCbcTransform transform(AesCbcTransform::Direction::Encrypt, derived.Key(), derived.Iv());
    Transform(transform, input, output, bufferSize, token);
}

void AesCryptoAlgo::DecryptStream(IO::Stream& input, IO::Stream& output,
                                  const std::string& password, size_t bufferSize,
                                  const ::Engine::CancellationToken& token) {
    std::array<uint8_t, SaltSize> salt{};
    if (input.Read(salt) < SaltSize)
        throw ::Engine::InvalidDataException(
            "Stream is too short to contain a valid encryption header.");
    // The input now stands just past the salt, so Transform sees ciphertext only.
    const DerivedKey derived(password, salt);
    AesCbcTransform transform(AesCbcTransform::Direction::Decrypt, derived.Key(), derived.Iv());
    Transform(transform, input, output, bufferSize, token);
}

std::vector<uint8_t> AesCryptoAlgo::Encrypt(std::vector<uint8_t> bytes, const std::string& password,
                                            size_t bufferSize) {
    IO::MemoryStream input(std::move(bytes));
    IO::MemoryStream output;
    EncryptStream(input, output, password, bufferSize, {});
    return output.TakeBuffer();
}

void AesCryptoAlgo::Encrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                            size_t bufferSize) {
    EncryptStream(input, output, password, bufferSize, {});
}

::Engine::Task<void> AesCryptoAlgo::EncryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                 std::string password, size_t bufferSize,
                                                 ::Engine::CancellationToken token) {
    // The task owns its copy of the password, so the caller's string may go away while the work
    // waits. Key derivation also happens inside the task, and nothing of the algorithm object is
    // captured.
    return ::Engine::Tasks::Run(
        [input, output, password = std::move(password), bufferSize, token] {
            EncryptStream(*input, *output, password, bufferSize, token);
        },
        token);
}

std::vector<uint8_t> AesCryptoAlgo::Decrypt(std::vector<uint8_t> bytes, const std::string& password,
                                            size_t bufferSize) {
    IO::MemoryStream input(std::move(bytes));
    IO::MemoryStream output;
    DecryptStream(input, output, password, bufferSize, {});
    return output.TakeBuffer();
}

void AesCryptoAlgo::Decrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                            size_t bufferSize) {
    DecryptStream(input, output, password, bufferSize, {});
}

::Engine::Task<void> AesCryptoAlgo::DecryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                                 std::string password, size_t bufferSize,
                                                 ::Engine::CancellationToken token) {
    return ::Engine::Tasks::Run(
        [input, output, password = std::move(password), bufferSize, token] {
            DecryptStream(*input, *output, password, bufferSize, token);
        },
        token);
}

}  // namespace Zantry::Moxel::Core::Crypto
