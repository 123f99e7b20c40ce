#include "sdk/core/profiling/BlittableString128.h"

#include <cstring>
#include <functional>

namespace Zantry::Moxel::Core::Profiling {

namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for a stray byte, so a
// malformed text still advances.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t Combine(size_t seed, uint64_t word) {
    return seed ^ (std::hash<uint64_t>()(word) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

BlittableString128::BlittableString128(std::string_view text) {
    words_.fill(0);
    size_t used = 0;
    while (used < text.size()) {
        const size_t length = SequenceLength(static_cast<unsigned char>(text[used]));
        if (used + length > Size || used + length > text.size()) break;
        used += length;
    }
    std::memcpy(words_.data(), text.data(), used);
}

std::string BlittableString128::ToString() const {
    const char* bytes = reinterpret_cast<const char*>(words_.data());
    size_t length = 0;
    while (length < Size && bytes[length] != '\0') ++length;
    return std::string(bytes, length);
}

size_t BlittableString128::Hash() const {
    size_t low = 0;
    size_t high = 0;
    for (size_t i = 0; i < 8; ++i) low = Combine(low, words_[i]);
    for (size_t i = 8; i < 16; ++i) high = Combine(high, words_[i]);
    return low ^ high;
}

}  // namespace Zantry::Moxel::Core::Profiling
