#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Core::Profiling {

// A fixed 128-byte UTF-8 text field (sixteen 64-bit words), zero-padded, for fixed-size
// profiler frame data. A longer text is cut at a character boundary.
class BlittableString128 {
public:
    static constexpr size_t Size = 128;

    BlittableString128() { words_.fill(0); }
    explicit BlittableString128(std::string_view text);

    // The bytes up to the first zero byte (all 128 without one).
    std::string ToString() const;
    // Compares all 128 bytes, the padding included.
    bool operator==(const BlittableString128& other) const { return words_ == other.words_; }
    bool operator!=(const BlittableString128& other) const { return !(*this == other); }
    size_t Hash() const;

    const std::array<uint64_t, 16>& Words() const { return words_; }

private:
    std::array<uint64_t, 16> words_;
};

}  // namespace Zantry::Moxel::Core::Profiling
