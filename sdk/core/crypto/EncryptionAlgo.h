#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Crypto {

enum class EncryptionAlgo : uint8_t {
    None = 0,
    Aes = 1,
};

}  // namespace Zantry::Moxel::Core::Crypto
