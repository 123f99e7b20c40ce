/*
 * Tests the line breaker through a helper that turns its index ranges back into strings, using
 * fixed glyph widths so limits can be read as glyph counts. The helper also checks each line's
 * reported width against its length.
 */
#include "engine/render/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Engine {
namespace {

// The lines of an ASCII text whose glyphs are all 10 wide, as strings.
std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    const std::vector<uint32_t> cps(text.begin(), text.end());
    std::vector<float> advances;
    // A newline belongs to no line, so its advance is zero.
    for (char c : text) advances.push_back(c == '\n' ? 0.0f : 10.0f);
    std::vector<std::string> out;
    for (const TextLine& l : BreakTextLines(cps, advances, maxWidth)) {
        out.push_back(text.substr(l.begin, l.end - l.begin));
        EXPECT_FLOAT_EQ(l.width, 10.0f * static_cast<float>(l.end - l.begin)) << out.back();
    }
    return out;
}

using Texts = std::vector<std::string>;

TEST(TextLinesTest, BreaksAtNewLinesThenBetweenWordsThatPassTheWidth) {
    EXPECT_EQ(Lines("5 pts", 0), (Texts{"5 pts"}));
    EXPECT_EQ(Lines("5\npts", 0), (Texts{"5", "pts"}));
    EXPECT_EQ(Lines("one two three", 75), (Texts{"one two", "three"}));
    EXPECT_EQ(Lines("one two", 70), (Texts{"one two"})) << "exactly the width";
    // The limit fits two glyphs: "a" and the space reach 20, then "b" would make 30 and moves
    // down.
    EXPECT_EQ(Lines("a b\nc d", 20), (Texts{"a", "b", "c", "d"}));
    // Empty text still yields one empty line.
    EXPECT_EQ(Lines("", 100), (Texts{""}));
}

TEST(TextLinesTest, AWordWiderThanTheLineIsBrokenAtTheEdge) {
    const std::vector<std::pair<std::string, Texts>> cases = {
        {"unbreakable", {"unb", "rea", "kab", "le"}},
        {"abc", {"abc"}},  // exactly the width: whole
        {"a unbreakable", {"a", "unb", "rea", "kab", "le"}},
        {"abcdefg hi", {"abc", "def", "g", "hi"}},
        {"ab cde", {"ab", "cde"}},  // a word that fits the next line moves whole
        {"abcd\nef", {"abc", "d", "ef"}},
        {"http://127.0.0.1/x?a=1", {"htt", "p:/", "/12", "7.0", ".0.", "1/x", "?a=", "1"}},
    };
    // A limit of 30 holds three glyphs. Spaces are used first, and punctuation offers no break of
    // its own, so the address is cut every three glyphs.
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, 30), lines) << text;
    EXPECT_EQ(Lines("unbreakable", 0), (Texts{"unbreakable"})) << "no width: no wrapping";
    EXPECT_EQ(Lines("unbreakable", 5),
              (Texts{"u", "n", "b", "r", "e", "a", "k", "a", "b", "l", "e"}))
        << "a glyph wider than the line still takes one";
}

}  // namespace
}  // namespace Engine
