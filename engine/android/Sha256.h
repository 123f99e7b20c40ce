#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine::Android {

// SHA-256, for the stable device ids derived from machine facts.
class Sha256 {
public:
    static std::array<uint8_t, 32> Digest(std::string_view data);
};

}  // namespace Engine::Android
