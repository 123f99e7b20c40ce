#pragma once

#include "sdk/core/crypto/ICryptoAlgo.h"

namespace Zantry::Moxel::Core::Crypto {

// The pass-through: the array forms hand the very buffer back, the stream forms copy; the
// password is ignored.
class NoCryptoAlgo final : public ICryptoAlgo {
public:
    std::vector<uint8_t> Encrypt(std::vector<uint8_t> bytes, const std::string&, size_t) override {
        return bytes;
    }
    void Encrypt(IO::Stream& input, IO::Stream& output, const std::string&,
                 size_t bufferSize) override {
        input.CopyTo(output, bufferSize);
    }
    ::Engine::Task<void> EncryptAsync(IO::StreamPtr input, IO::StreamPtr output, std::string,
                                      size_t bufferSize,
                                      ::Engine::CancellationToken token) override;
    std::vector<uint8_t> Decrypt(std::vector<uint8_t> bytes, const std::string&, size_t) override {
        return bytes;
    }
    void Decrypt(IO::Stream& input, IO::Stream& output, const std::string&,
                 size_t bufferSize) override {
        input.CopyTo(output, bufferSize);
    }
    ::Engine::Task<void> DecryptAsync(IO::StreamPtr input, IO::StreamPtr output, std::string,
                                      size_t bufferSize,
                                      ::Engine::CancellationToken token) override;
};

}  // namespace Zantry::Moxel::Core::Crypto
