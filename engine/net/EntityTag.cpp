/*
 * Parses an entity tag by narrowing one view from both ends, copying the text only once it is
 * accepted.
 */
#include "engine/net/EntityTag.h"

namespace Engine::Http {

std::optional<EntityTag> EntityTag::Parse(std::string_view value) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && isSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && isSpace(value.back())) value.remove_suffix(1);
    EntityTag out;
    // Case matters: w/"a" keeps its prefix and so fails the quote check below.
    if (value.size() >= 2 && value[0] == 'W' && value[1] == '/') {
        out.isWeak = true;
        value.remove_prefix(2);
    }
    // The size test stops a lone quote from counting as both ends; "" passes as an empty tag.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    if (value.substr(1, value.size() - 2).find('"') != std::string_view::npos) return std::nullopt;
    out.tag = std::string(value);
    return out;
}

}  // namespace Engine::Http
