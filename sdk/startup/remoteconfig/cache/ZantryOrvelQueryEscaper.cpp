/*
 * Escapes text byte by byte, so a multi-byte UTF-8 character becomes several escapes, and "&",
 * "=", "+", "#" and "%" cannot be mistaken for address syntax.
 */
#include "sdk/startup/remoteconfig/cache/ZantryOrvelQueryEscaper.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {
constexpr std::string_view kUnreserved = "-._~!$'()*,:@/?";
constexpr const char* kHex = "0123456789ABCDEF";

bool LeftAsIs(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           kUnreserved.find(static_cast<char>(c)) != std::string_view::npos;
}
}  // namespace

std::string ZantryOrvelQueryEscaper::Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Where char is signed, byte 0xC3 would be negative and index kHex out of range. Unsigned,
        // it gives "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (LeftAsIs(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
