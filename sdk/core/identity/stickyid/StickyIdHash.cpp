#include "sdk/core/identity/stickyid/StickyIdHash.h"

#include "engine/sys/Crypto.h"

namespace Zantry::Identity::StickyId::Android {

std::string StickyIdHash::Sha256Hex(const std::string& text) {
    return ::Engine::Crypto::ToHex(::Engine::Crypto::Sha256(::Engine::Crypto::AsBytes(text)));
}

}  // namespace Zantry::Identity::StickyId::Android
