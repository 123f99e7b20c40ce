#include "engine/render/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

// The lines of an ASCII text whose glyphs are all 10 wide, as strings.
std::vector<std::string> Lines(const std::string& text, float maxWidth) {
    const std::vector<uint32_t> cps(text.begin(), text.end());
    std::vector<float> advances;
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
    EXPECT_EQ(Lines("unbreakable", 30), (Texts{"unbreakable"})) << "a long word stays whole";
    EXPECT_EQ(Lines("a b\nc d", 20), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(Lines("", 100), (Texts{""}));
}

}  // namespace
}  // namespace Engine
