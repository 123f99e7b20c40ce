#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// An image in memory: 8-bit RGBA rows, the first row at the bottom (pixel (0, 0) is the
// bottom-left corner, like the screen). RGB24 textures keep alpha at 255 and encode
// without it.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    TextureFormat format() const { return format_; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // RGBA bytes, bottom row first.
    const std::vector<uint8_t>& rawData() const { return pixels_; }
    // Takes RGBA bytes of width x height, bottom row first; false when the size differs.
    bool SetRawData(std::vector<uint8_t> rgba);
    void Fill(Color c);
    void Reinitialize(int width, int height);
    // Marks the pixels changed for the GPU copy.
    void Apply() { ++revision_; }

    // Decodes PNG, JPEG, BMP or TGA bytes, replacing size and pixels; false (texture
    // unchanged) when they can't be decoded.
    bool LoadImage(const std::string& fileBytes);
    std::vector<uint8_t> EncodeToPNG() const;

    // An image under content/resources by name without extension (cached, null when
    // absent or undecodable).
    static std::shared_ptr<Texture2D> Load(const std::string& resourceName);
    // Paints the images no file provides (null when it has none for a name); each name is
    // asked once. A file under content/resources always wins.
    using Source = std::function<std::shared_ptr<Texture2D>(const std::string& resourceName)>;
    static void SetSource(Source source);
    static void RegisterResourceLoader();
    static std::shared_ptr<Texture2D> whiteTexture();

private:
    static Source& PaintedSource();
    static std::map<std::string, std::shared_ptr<Texture2D>>& Painted();

    TextureFormat format_;
    std::vector<uint8_t> pixels_;
};

}  // namespace Engine
