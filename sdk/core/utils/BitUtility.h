#pragma once

#include <cstdint>

namespace Zantry::Moxel::Core::Utils {

// Small fields packed into one byte.
class BitUtility {
public:
    // The byte with `count` bits at `offset` replaced by the low bits of value.
    static constexpr uint8_t Pack(uint8_t existingByte, uint8_t value, int offset, int count) {
        const unsigned mask = (1u << count) - 1u;
        return static_cast<uint8_t>((existingByte & ~(mask << offset)) |
                                    ((value & mask) << offset));
    }
    static constexpr uint8_t Unpack(uint8_t packedByte, int offset, int count) {
        return static_cast<uint8_t>((packedByte >> offset) & ((1u << count) - 1u));
    }
};

}  // namespace Zantry::Moxel::Core::Utils
