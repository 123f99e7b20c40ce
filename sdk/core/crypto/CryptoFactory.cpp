#include "sdk/core/crypto/CryptoFactory.h"

#include "sdk/core/crypto/AesCryptoAlgo.h"
#include "sdk/core/crypto/NoCryptoAlgo.h"

namespace Zantry::Moxel::Core::Crypto {

ICryptoAlgo& CryptoFactory::Get(EncryptionAlgo algo) {
    static AesCryptoAlgo aes;
    static NoCryptoAlgo none;
    if (algo == EncryptionAlgo::Aes) return aes;
    return none;
}

}  // namespace Zantry::Moxel::Core::Crypto
