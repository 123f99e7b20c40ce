/*
 * Bakes a fixed set of characters from a TrueType font into one bitmap and answers glyph and text
 * width queries from it. Get loads the regular or bold atlas on first use through Bake, which
 * packs the glyphs, sorts them by codepoint and sets the fallback. Find searches that sorted list,
 * and Measure decodes UTF-8 and adds up the advances Find returns.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb_rect_pack.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

#include "engine/core/Debug.h"

namespace Engine {

namespace {
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// A run of consecutive codepoints: {32, 95} covers 32 to 126.
struct Range {
    uint32_t first, count;
};
// Printable ASCII, Latin-1, Latin Extended-A, quotes, dashes, bullet, ellipsis, euro, (tm).
constexpr Range kRanges[] = {{32, 95},    {160, 224},  {0x2013, 2}, {0x2018, 7},
                             {0x2022, 1}, {0x2026, 1}, {0x20AC, 1}, {0x2122, 1}};

// A file that cannot be opened gives an empty string, which Bake treats as failure.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

const FontAtlas* FontAtlas::Get(bool bold) {
    static std::unique_ptr<FontAtlas> fonts[2];
    static bool tried[2] = {false, false};
    const int i = bold ? 1 : 0;
    if (!tried[i]) {
        // Set before loading, so a failed font is tried and logged once; later calls just return
        // null.
        tried[i] = true;
        auto f = std::make_unique<FontAtlas>();
        const std::string path =
            std::string(kFontDir) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
        if (f->Bake(path))
            fonts[i] = std::move(f);
        else
            Debug::LogError("Font '" + path + "' could not be loaded; text is not drawn");
    }
    return fonts[i].get();
}

bool FontAtlas::Bake(const std::string& path) {
    // Must live until packing is done, since stb_truetype reads from this buffer and does not copy
    // it.
    const std::string ttf = ReadFile(path);
    if (ttf.empty()) return false;
    const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return false;
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info, bakeSize_);
    ascent_ = asc * scale;
    // Font files give the descent as negative below the baseline; it is stored as a positive
    // distance.
    descent_ = -desc * scale;
    lineGap_ = gap * scale;

    size_t total = 0;
    for (const Range& r : kRanges) total += r.count;
    // Sized in full beforehand, because the pack ranges hold pointers into it that a reallocation
    // would break.
    std::vector<stbtt_packedchar> packed(total);
    // The larger bitmap is used only if the glyphs do not all fit the smaller. Each try starts
    // from a cleared bitmap, and a failure at 2048 ends the bake.
    for (int size : {1024, 2048}) {
        width_ = height_ = size;
        bitmap_.assign(static_cast<size_t>(size) * size, 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, bitmap_.data(), size, size, 0, 1, nullptr)) return false;
        std::vector<stbtt_pack_range> ranges;
        size_t offset = 0;
        for (const Range& r : kRanges) {
            stbtt_pack_range pr{};
            pr.font_size = bakeSize_;
            pr.first_unicode_codepoint_in_range = static_cast<int>(r.first);
            pr.num_chars = static_cast<int>(r.count);
            pr.chardata_for_range = &packed[offset];
            offset += r.count;
            ranges.push_back(pr);
        }
        const int ok =
            stbtt_PackFontRanges(&pc, data, 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pc);
        if (ok) break;
        if (size == 2048) return false;
    }
    glyphs_.clear();
    // k runs across all ranges in the order the offsets were given out, so packed[k] belongs to
    // codepoint r.first + c.
    size_t k = 0;
    for (const Range& r : kRanges)
        for (uint32_t c = 0; c < r.count; ++c, ++k) {
            const stbtt_packedchar& p = packed[k];
            Glyph g;
            g.x0 = p.xoff;
            g.y0 = p.yoff;
            g.x1 = p.xoff2;
            g.y1 = p.yoff2;
            // Pixels become fractions of the bitmap: 512 in a 1024 wide one gives 0.5.
            g.s0 = p.x0 / float(width_);
            g.t0 = p.y0 / float(height_);
            g.s1 = p.x1 / float(width_);
            g.t1 = p.y1 / float(height_);
            g.advance = p.xadvance;
            glyphs_.push_back({r.first + c, g});
        }
    // Find uses a binary search, so the sort must come before the lookup of '?' below.
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    fallback_ = Find('?');
    return true;
}

const FontAtlas::Glyph& FontAtlas::Find(uint32_t codepoint) const {
    auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                               [](const auto& g, uint32_t c) { return g.first < c; });
    if (it != glyphs_.end() && it->first == codepoint) return it->second;
    // Any character that was not baked is drawn and measured as '?'.
    return fallback_;
}

float FontAtlas::Measure(const std::string& utf8, float size) const {
    // Advances are stored at bakeSize_, so a size of half that halves them.
    const float s = size / bakeSize_;
    float widest = 0, line = 0;
    for (uint32_t c : DecodeUtf8(utf8)) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        line += Find(c).advance * s;
    }
    // The last line has no newline to record it; lines of 30 and 20 give 30.
    return std::max(widest, line);
}

// The lead byte tells how many bytes follow, and each adds six bits: E2 82 AC starts at 2, then
// becomes 0x82, then 0x20AC.
std::vector<uint32_t> FontAtlas::DecodeUtf8(const std::string& utf8) {
    std::vector<uint32_t> out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        int extra = 0;
        uint32_t cp = c;
        if (c >= 0x80) {
            if ((c >> 5) == 6) {
                extra = 1;
                cp = c & 0x1F;
            } else if ((c >> 4) == 14) {
                extra = 2;
                cp = c & 0x0F;
            } else if ((c >> 3) == 30) {
                extra = 3;
                cp = c & 0x07;
            } else {
                extra = -1;
            }
        }
        bool bad = extra < 0;
        for (int k = 1; !bad && k <= extra; ++k) {
            // The bounds test comes first, so a sequence cut off by the end is not read past it.
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                bad = true;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (bad) {
            out.push_back('?');  // a stray or truncated byte
            // Skips one byte only, so a valid character right after a broken lead byte survives.
            // E2 82 at the end gives two '?'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace Engine
