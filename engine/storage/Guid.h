#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A 128-bit identifier, written as 36 lower-case characters (8-4-4-4-12 hexadecimal
// digits) in the order it was read.
class Guid {
public:
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A random (version 4) identifier from the system's secure random source.
    static Guid NewGuid();
    static constexpr Guid Empty() { return Guid(); }

    // "D" (default): 36 characters with hyphens; "N": 32 digits.
    std::string ToString(std::string_view format = "D") const;
    // Takes both forms, upper or lower case, with or without braces.
    static std::optional<Guid> TryParse(std::string_view text);

    const std::array<uint8_t, 16>& bytes() const { return bytes_; }
    bool operator==(const Guid&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace Engine
