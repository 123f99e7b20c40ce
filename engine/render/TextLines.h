#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// One line of a text as the UI draws it: glyphs [begin, end) and their advances' sum.
struct TextLine {
    size_t begin = 0, end = 0;
    float width = 0;
};

// Breaks glyphs into lines: at each '\n', then between words where a line would pass
// `maxWidth` (0 or less: no wrapping), and inside a word that is wider than a line by
// itself (an address, an id), at the glyph that would pass it. A break at a space drops
// the space. `advances[i]` is the width of `codepoints[i]`.
std::vector<TextLine> BreakTextLines(const std::vector<uint32_t>& codepoints,
                                     const std::vector<float>& advances, float maxWidth);

}  // namespace Engine
