#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Standard Base64 (RFC 4648 alphabet) with padding and no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> data);
    static std::string Encode(std::string_view text);
    // White space is skipped; anything else outside the alphabet, a wrong length or
    // misplaced padding throws FormatException.
    static std::vector<uint8_t> Decode(std::string_view text);
    static bool TryDecode(std::string_view text, std::vector<uint8_t>& out);
};

}  // namespace Engine
