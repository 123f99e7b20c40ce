#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A DejaVu Sans face baked once into an 8-bit coverage atlas (Latin-1, Latin Extended-A
// and common punctuation). Glyph boxes are at the bake size, y down from the baseline.
class FontAtlas {
public:
    struct Glyph {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box relative to the pen, y down
        float s0 = 0, t0 = 0, s1 = 0, t1 = 0;  // atlas coordinates, t down
        float advance = 0;
    };

    // Regular or bold; null (with one error log) when the font file can't be read.
    static const FontAtlas* Get(bool bold);

    float bakeSize() const { return bakeSize_; }
    float ascent() const { return ascent_; }    // above the baseline, at the bake size
    float descent() const { return descent_; }  // below the baseline (positive)
    float lineGap() const { return lineGap_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& bitmap() const { return bitmap_; }  // top row first

    // The glyph of a code point, falling back to '?'.
    const Glyph& Find(uint32_t codepoint) const;
    float Measure(const std::string& utf8, float size) const;

    static std::vector<uint32_t> DecodeUtf8(const std::string& utf8);

private:
    bool Bake(const std::string& path);

    float bakeSize_ = 56.0f;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> bitmap_;
    std::vector<std::pair<uint32_t, Glyph>> glyphs_;  // sorted by code point
    Glyph fallback_;
};

}  // namespace Engine
