#pragma once

#include <string>

namespace Zantry::Identity::StickyId::Android {

class StickyIdHash {
public:
    // SHA-256 of the UTF-8 bytes of `text`, as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(const std::string& text);
};

}  // namespace Zantry::Identity::StickyId::Android
