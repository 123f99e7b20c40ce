/*
 * Keeps images as 8-bit RGBA in memory and fills them from raw bytes, a solid colour, encoded
 * image files or a painting callback. A revision counter goes up when the pixels are replaced as a
 * whole, and GlRenderer compares it with its own copy to decide when to upload again. For RGB24
 * the bytes stay four per pixel, with alpha held at 255 by each path that writes them. Load by
 * name tries the resource files first and then a cache of painted images, which SetSource empties.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/StbImage.h"

namespace Engine {

namespace {
// Clamping comes before scaling, so 1.7 gives 255 instead of wrapping round. Rounding is to the
// nearest value: 0.5 becomes 127.5 and is stored as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format) : format_(format) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The cast makes the product a size_t before the height is multiplied in, so a large image
    // can't overflow int. The zeros mean transparent black until the RGB24 pass below raises
    // alpha.
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    ++revision_;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    // Reads outside the image take the nearest edge pixel, whereas SetPixel drops writes outside
    // it.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Leaves the revision alone, so many pixels can be set for one upload; call Apply afterwards to
// have the GPU copy refreshed.
void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = format_ == TextureFormat::RGB24 ? 255 : ToByte(c.a);
}

bool Texture2D::SetRawData(std::vector<uint8_t> rgba) {
    if (rgba.size() != static_cast<size_t>(width_) * height_ * 4) {
        Debug::LogError("Texture2D '" + name + "': pixel data does not match " +
                        std::to_string(width_) + "x" + std::to_string(height_));
        return false;
    }
    pixels_ = std::move(rgba);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    ++revision_;
    return true;
}

void Texture2D::Fill(Color c) {
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b),
                           format_ == TextureFormat::RGB24 ? uint8_t(255) : ToByte(c.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
    ++revision_;
}

bool Texture2D::LoadImage(const std::string& fileBytes) {
    // Decoding goes into locals, so a failure returns before the size, pixels or revision have
    // changed.
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    if (!Stb::DecodeImage(fileBytes, w, h, rgba)) return false;
    width_ = w;
    height_ = h;
    pixels_ = std::move(rgba);
    if (format_ == TextureFormat::RGB24)
        for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    ++revision_;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return Stb::EncodePng(pixels_, width_, height_, format_ == TextureFormat::RGB24 ? 3 : 4);
}

void Texture2D::RegisterResourceLoader() {
    Resources::RegisterLoader<Texture2D>(
        [](const std::string& resourceName,
           const std::string& bytes) -> std::shared_ptr<Texture2D> {
            auto tex = std::make_shared<Texture2D>(0, 0);
            if (!tex->LoadImage(bytes)) {
                Debug::LogWarning("Texture '" + resourceName + "' could not be decoded");
                return nullptr;
            }
            tex->name = resourceName;
            return tex;
        });
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& resourceName) {
    // The static's initialiser runs once, on the first call, and puts the loader in place before
    // the Resources::Load below needs it.
    static const bool registered = [] {
        RegisterResourceLoader();
        return true;
    }();
    (void)registered;
    if (auto file = Resources::Load<Texture2D>(resourceName)) return file;
    if (!PaintedSource() || resourceName.empty()) return nullptr;
    // The entry is made before the source is asked and stays even when the answer is null, so a
    // name without an image isn't asked for again until SetSource clears the map.
    auto [it, added] = Painted().try_emplace(resourceName);
    if (added) {
        it->second = PaintedSource()(resourceName);
        if (it->second && it->second->name.empty()) it->second->name = resourceName;
    }
    return it->second;
}

Texture2D::Source& Texture2D::PaintedSource() {
    static Source source;
    return source;
}

std::map<std::string, std::shared_ptr<Texture2D>>& Texture2D::Painted() {
    static std::map<std::string, std::shared_ptr<Texture2D>> painted;
    return painted;
}

void Texture2D::SetSource(Source source) {
    PaintedSource() = std::move(source);
    Painted().clear();
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    // Built on first use and shared by later callers, so painting on it would show wherever it is
    // used.
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->name = "white";
        t->Fill(Color::white());
        return t;
    }();
    return white;
}

}  // namespace Engine
