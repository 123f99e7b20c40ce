// The one place the stb implementations are compiled.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_NO_GIF
#define STBI_NO_HDR
#define STBI_NO_PIC
#define STBI_NO_PNM
#define STBI_NO_PSD
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include <climits>
#include <cstring>

#include "engine/render/StbImage.h"

namespace Engine::Stb {

// Whatever channels the file has, stb expands them to four, so `rgba` ends up with width * height
// * 4 bytes. The outputs are written only once decoding has succeeded.
bool DecodeImage(const std::string& fileBytes, int& width, int& height,
                 std::vector<uint8_t>& rgba) {
    // stb takes the length as an int, so larger input is refused before the cast.
    if (fileBytes.empty() || fileBytes.size() > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, n = 0;
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(fileBytes.data()),
                                          static_cast<int>(fileBytes.size()), &w, &h, &n, 4);
    if (!data) return false;
    const size_t row = static_cast<size_t>(w) * 4;
    rgba.resize(row * h);
    // Rows are flipped while copying: in an image 3 high, file row 0 lands in row 2.
    for (int y = 0; y < h; ++y)  // files are top row first
        std::memcpy(&rgba[(static_cast<size_t>(h) - 1 - y) * row], data + y * row, row);
    stbi_image_free(data);
    width = w;
    height = h;
    return true;
}

// The input always has four bytes per pixel; `channels` only shapes the output.
std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba, int width, int height,
                               int channels) {
    std::vector<uint8_t> out;
    // Widening to size_t first keeps the product from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4)
        return out;
    const size_t row = static_cast<size_t>(width) * channels;
    std::vector<uint8_t> top(row * height);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &rgba[static_cast<size_t>(height - 1 - y) * width * 4];
        uint8_t* dst = &top[y * row];
        // With 3 channels, source bytes 0-2 and 4-6 become output bytes 0-5, skipping each alpha.
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) dst[x * channels + c] = src[x * 4 + c];
    }
    // stb takes a plain function pointer, so the lambda captures nothing and reaches `out` through
    // `ctx`. It appends, so output may arrive in pieces.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            auto* p = static_cast<uint8_t*>(data);
            v->insert(v->end(), p, p + size);
        },
        &out, width, height, channels, top.data(), static_cast<int>(row));
    return out;
}

}  // namespace Engine::Stb
