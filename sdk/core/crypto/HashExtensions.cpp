#include "sdk/core/crypto/HashExtensions.h"

#include "engine/core/Exceptions.h"
#include "engine/sys/Base64.h"
#include "engine/sys/Crypto.h"

namespace Zantry::Moxel::Core::Extensions {

using ::Engine::Crypto;

char HashExtensions::Next(int i) {
    return static_cast<char>(i < 10 ? '0' + i : 'A' + (i - 10));
}

std::string HashExtensions::ToHexString(std::span<const uint8_t> value) {
    return ToHexString(value, static_cast<int>(value.size()));
}

std::string HashExtensions::ToHexString(std::span<const uint8_t> value, int length) {
    if (length < 0)
        throw ::Engine::ArgumentOutOfRangeException(
            "Negative length is not supported (Parameter 'length')");
    if (length > MaxHexLength)
        throw ::Engine::ArgumentOutOfRangeException(
            "Length exceeds max " + std::to_string(MaxHexLength) + ". (Parameter 'length')");
    if (static_cast<size_t>(length) > value.size())
        throw ::Engine::ArgumentOutOfRangeException(
            "Index was outside the bounds of the array. (Parameter 'length')");
    std::string out(static_cast<size_t>(length) * 2, '0');
    for (int i = 0; i < length; ++i) {
        out[2 * i] = Next(value[i] >> 4);
        out[2 * i + 1] = Next(value[i] & 0x0F);
    }
    return out;
}

// One digest per call: nothing is shared between threads.
std::string HashExtensions::ToSha1(std::string_view text) {
    return ToHexString(Crypto::Sha1(Crypto::AsBytes(text)));
}

std::string HashExtensions::ToSha1(std::span<const uint8_t> bytes) {
    return ToHexString(Crypto::Sha1(bytes));
}

std::string HashExtensions::ToBase64(std::span<const uint8_t> bytes) {
    return ::Engine::Base64::Encode(bytes);
}

std::string HashExtensions::ToBase64(std::string_view text) {
    return ::Engine::Base64::Encode(text);
}

std::string HashExtensions::FromBase64(std::string_view text) {
    const auto bytes = ::Engine::Base64::Decode(text);
    return {bytes.begin(), bytes.end()};
}

std::string HashExtensions::FromBase64(std::span<const uint8_t> bytes) {
    return FromBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string HashExtensions::ComputeSha256Hash(const std::vector<std::string>& inputs) {
    std::string joined;
    for (const auto& s : inputs) joined += s;
    return Crypto::ToHex(Crypto::Sha256(Crypto::AsBytes(joined)));
}

}  // namespace Zantry::Moxel::Core::Extensions
