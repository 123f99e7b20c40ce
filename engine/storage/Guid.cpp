#include "engine/storage/Guid.h"

#include <sys/random.h>

#include <random>

#include "engine/core/Exceptions.h"

namespace Engine {

Guid Guid::NewGuid() {
    std::array<uint8_t, 16> b{};
    size_t filled = 0;
    while (filled < b.size()) {
        const ssize_t n = getrandom(b.data() + filled, b.size() - filled, 0);
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    if (filled < b.size()) {
        std::random_device device;
        for (auto& x : b) x = static_cast<uint8_t>(device());
    }
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(b);
}

std::string Guid::ToString(std::string_view format) const {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool hyphens = format.empty() || format == "D" || format == "d";
    if (!hyphens && format != "N" && format != "n")
        throw FormatException("Format string can be only \"D\", \"d\", \"N\" or \"n\".");
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out.push_back('-');
        out.push_back(kHex[bytes_[i] >> 4]);
        out.push_back(kHex[bytes_[i] & 0x0F]);
    }
    return out;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, text.size() - 2);
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) return std::nullopt;
    std::array<uint8_t, 16> b{};
    size_t pos = 0;
    for (size_t i = 0; i < 16; ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return std::nullopt;
            ++pos;
        }
        int value = 0;
        for (int k = 0; k < 2; ++k) {
            const char ch = text[pos++];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return std::nullopt;
            value = value * 16 + digit;
        }
        b[i] = static_cast<uint8_t>(value);
    }
    return Guid(b);
}

}  // namespace Engine
