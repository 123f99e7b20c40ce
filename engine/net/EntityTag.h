#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Http {

// An entity tag as sent in ETag: the quoted tag and whether it is weak.
struct EntityTag {
    std::string tag;  // with its quotes, e.g. "\"abc\""
    bool isWeak = false;

    // "W/" + tag for a weak tag, else the tag.
    std::string ToString() const { return isWeak ? "W/" + tag : tag; }
    // Accepts `"..."` and `W/"..."` (surrounding white space ignored); anything else,
    // including an unquoted tag, gives nothing.
    static std::optional<EntityTag> Parse(std::string_view value);
};

}  // namespace Engine::Http
