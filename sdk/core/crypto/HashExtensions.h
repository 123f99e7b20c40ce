#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zantry::Moxel::Core::Extensions {

// Hash and encoding helpers of the SDK core. Texts are UTF-8. Every call is independent,
// so any thread may call at any time.
class HashExtensions {
public:
    static constexpr int MaxHexLength = 1073741823;

    // The hexadecimal digit of 0 to 15, upper case.
    static char Next(int i);
    // Two upper-case digits per byte, high half first.
    static std::string ToHexString(std::span<const uint8_t> value);
    // The first `length` bytes. Negative or above MaxHexLength: ArgumentOutOfRangeException;
    // beyond the bytes: ArgumentOutOfRangeException as well.
    static std::string ToHexString(std::span<const uint8_t> value, int length);

    // SHA-1 as 40 upper-case hexadecimal digits.
    static std::string ToSha1(std::string_view text);
    static std::string ToSha1(std::span<const uint8_t> bytes);

    static std::string ToBase64(std::span<const uint8_t> bytes);
    static std::string ToBase64(std::string_view text);
    // The Base64 text decoded, read as text. Not Base64: FormatException.
    static std::string FromBase64(std::string_view text);
    static std::string FromBase64(std::span<const uint8_t> bytes);

    // SHA-256 of the texts one after the other, as 64 lower-case hexadecimal digits.
    static std::string ComputeSha256Hash(const std::vector<std::string>& inputs);
};

}  // namespace Zantry::Moxel::Core::Extensions
