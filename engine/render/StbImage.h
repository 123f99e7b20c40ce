#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Stb {

// Image decoding and PNG encoding over stb. Rows are bottom first on both sides.
bool DecodeImage(const std::string& fileBytes, int& width, int& height, std::vector<uint8_t>& rgba);
// `channels` 3 drops alpha; 4 keeps it. Empty on failure.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height,
                               int channels);

}  // namespace Engine::Stb
