/*
 * Keeps header fields as a flat list of name and value pairs in the order added, duplicates
 * included, and searches it linearly. Lookup and removal share NameEquals, so they agree on which
 * names are the same. Adding a field does not validate it; the name and value checks are separate
 * calls.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace Engine::Http {

bool Headers::NameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds ASCII letters by hand, so the result does not depend on the locale; other bytes
        // must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool Headers::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool token = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') ||
                           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
        if (!token) return false;
    }
    return true;
}

bool Headers::IsValidValue(std::string_view value) {
    // The length of 3 is needed to include the NUL, which would otherwise end the literal after
    // the line feed.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void Headers::AppendToLast(std::string_view text) {
    // With no field to extend, the text is dropped.
    if (!fields_.empty()) fields_.back().second.append(text);
}

void Headers::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void Headers::Set(const std::string& name, std::string value) {
    // Removes all spellings of the name first; the new field then goes to the end, not to the old
    // position.
    Remove(name);
    fields_.emplace_back(name, std::move(value));
}

void Headers::Remove(std::string_view name) {
    std::erase_if(fields_, [&](const Field& f) { return NameEquals(f.first, name); });
}

bool Headers::Contains(std::string_view name) const {
    return std::any_of(fields_.begin(), fields_.end(),
                       [&](const Field& f) { return NameEquals(f.first, name); });
}

std::optional<std::string> Headers::Get(std::string_view name) const {
    for (const auto& f : fields_)
        if (NameEquals(f.first, name)) return f.second;
    return std::nullopt;
}

std::vector<std::string> Headers::GetAll(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& f : fields_)
        if (NameEquals(f.first, name)) out.push_back(f.second);
    return out;
}

}  // namespace Engine::Http
