/*
 * Splits text greedily in one pass, remembering the last space as the preferred place to break.
 * Only when the line has none is a word cut.
 */
#include "engine/render/TextLines.h"

namespace Engine {

std::vector<TextLine> BreakTextLines(const std::vector<uint32_t>& codepoints,
                                     const std::vector<float>& advances, float maxWidth) {
    std::vector<TextLine> lines;
    size_t begin = 0, lastSpace = SIZE_MAX;
    float width = 0;
    const auto passes = [&](size_t i) {
        // The half unit of slack keeps rounding in the summed advances from forcing a break.
        return maxWidth > 0 && width + advances[i] > maxWidth + 0.5f;
    };
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const uint32_t cp = codepoints[i];
        if (cp == '\n') {
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces may hang past the edge. With glyphs 10 wide and a limit of 75, "one two three"
        // breaks at the second "t" word's successor, leaving [0, 7) with width 70.
        if (cp != ' ' && passes(i) && lastSpace != SIZE_MAX) {
            float head = 0;
            for (size_t k = begin; k < lastSpace; ++k) head += advances[k];
            lines.push_back({begin, lastSpace, head});
            begin = lastSpace + 1;
            width = 0;
            for (size_t k = begin; k < i; ++k) width += advances[k];
            lastSpace = SIZE_MAX;
        }
        // A word wider than the line on its own is broken where it reaches the edge.
        if (cp != ' ' && passes(i) && i > begin) {
            // Requiring i > begin gives each line at least one glyph.
            lines.push_back({begin, i, width});
            begin = i;
            width = 0;
        }
        if (cp == ' ') lastSpace = i;
        width += advances[i];
    }
    lines.push_back({begin, codepoints.size(), width});
    return lines;
}

}  // namespace Engine
