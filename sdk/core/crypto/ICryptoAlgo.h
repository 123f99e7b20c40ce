#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/io/Stream.h"

namespace Zantry::Moxel::Core::Crypto {

// A password-based cipher. Implementations keep no state between calls, so one instance
// serves every thread.
class ICryptoAlgo {
public:
    virtual ~ICryptoAlgo() = default;

    // The array forms take the bytes by value: an algorithm that changes nothing hands the
    // very buffer back.
    virtual std::vector<uint8_t> Encrypt(std::vector<uint8_t> bytes, const std::string& password,
                                         size_t bufferSize) = 0;
    virtual void Encrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                         size_t bufferSize) = 0;
    virtual ::Engine::Task<void> EncryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                              std::string password, size_t bufferSize,
                                              ::Engine::CancellationToken token) = 0;
    virtual std::vector<uint8_t> Decrypt(std::vector<uint8_t> bytes, const std::string& password,
                                         size_t bufferSize) = 0;
    virtual void Decrypt(IO::Stream& input, IO::Stream& output, const std::string& password,
                         size_t bufferSize) = 0;
    virtual ::Engine::Task<void> DecryptAsync(IO::StreamPtr input, IO::StreamPtr output,
                                              std::string password, size_t bufferSize,
                                              ::Engine::CancellationToken token) = 0;
};

}  // namespace Zantry::Moxel::Core::Crypto
