#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace Engine::Http {

bool Headers::NameEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

void Headers::Add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

void Headers::Set(const std::string& name, std::string value) {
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
