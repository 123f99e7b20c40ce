#pragma once

#include <array>

#include "sdk/core/crypto/ICryptoAlgo.h"

namespace Zantry::Moxel::Core::Crypto {

// AES-256-CBC with PKCS7 under a key and IV derived from the password with PBKDF2
// (HMAC-SHA256, 10,000 iterations, a fresh 16-byte salt per call). The encrypted form is
// the salt, then the ciphertext; nothing authenticates it, which the file format's HMAC
// does.
class AesCryptoAlgo final : public ICryptoAlgo {
public:
    static constexpr size_t SaltSize = 16;
    static constexpr size_t KeySize = 32;
    static constexpr size_t IvSize = 16;
    static constexpr int Iterations = 10000;

    std::vector<uint8_t> Encrypt(std::vector<uint8_t> bytes, const std::string& password,
                                 size_t bufferSize) override;
    void Encrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                 size_t bufferSize) override;
    ::Engine::Task<void> EncryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                      std::string password, size_t bufferSize,
                                      ::Engine::CancellationToken token) override;
    // Fewer than 16 bytes: InvalidDataException. A wrong password or damaged ciphertext
    // normally fails at the last block with CryptographicException.
    std::vector<uint8_t> Decrypt(std::vector<uint8_t> bytes, const std::string& password,
                                 size_t bufferSize) override;
    void Decrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                 size_t bufferSize) override;
    ::Engine::Task<void> DecryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                      std::string password, size_t bufferSize,
                                      ::Engine::CancellationToken token) override;

    static std::array<uint8_t, SaltSize> GenerateRandomSalt();

private:
    static void EncryptStream(IO::Stream& input, IO::Stream& output, const std::string& password,
                              size_t bufferSize, const ::Engine::CancellationToken& token);
    static void DecryptStream(IO::Stream& input, IO::Stream& output, const std::string& password,
                              size_t bufferSize, const ::Engine::CancellationToken& token);
};

}  // namespace Zantry::Moxel::Core::Crypto
