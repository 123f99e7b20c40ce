#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

// Streamed AES-256-CBC with PKCS7 padding: feed any number of Update calls, then Final,
// which writes (or, decrypting, checks and strips) the padding.
class AesCbcTransform {
public:
    enum class Direction { Encrypt, Decrypt };

    AesCbcTransform(Direction direction, std::span<const uint8_t> key, std::span<const uint8_t> iv);
    ~AesCbcTransform();
    AesCbcTransform(const AesCbcTransform&) = delete;
    AesCbcTransform& operator=(const AesCbcTransform&) = delete;

    // Appends the output ready so far.
    void Update(std::span<const uint8_t> in, std::vector<uint8_t>& out);
    // Appends the last block. Throws CryptographicException on bad padding.
    void Final(std::vector<uint8_t>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
