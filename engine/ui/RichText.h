#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine::UI {

// A stretch of text with one style.
struct TextRun {
    std::string text;
    Color color;
    float size = 32;
    bool bold = false;
    bool italic = false;
    std::string link;  // the id of the <link> around it, empty outside one
    bool operator==(const TextRun& o) const {
        return text == o.text && color == o.color && size == o.size && bold == o.bold &&
               italic == o.italic && link == o.link;
    }
};

// Splits text with the tags <b>, <i>, <color=#rrggbb[aa]> (or a colour name: red, green,
// blue, white, black, yellow, grey), <size=N> and <link="id"> into runs. Tags nest; a closing tag
// ends the innermost open tag of its kind. Anything that is not a well-formed tag stays text.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text without its tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace Engine::UI
