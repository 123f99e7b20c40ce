#pragma once

#include "sdk/core/crypto/EncryptionAlgo.h"
#include "sdk/core/crypto/ICryptoAlgo.h"

namespace Zantry::Moxel::Core::Crypto {

// Aes (1) gets the AES algorithm; every other value, None included, the pass-through. The
// instances are made once and shared by every thread.
class CryptoFactory {
public:
    static ICryptoAlgo& Get(EncryptionAlgo algo);
};

}  // namespace Zantry::Moxel::Core::Crypto
