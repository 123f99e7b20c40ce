#pragma once

#include <string>

namespace Engine::Localization {

// A language the content has tables for: its code ("en", "fr-FR") and display name.
struct Locale {
    std::string code;
    std::string name;
    bool operator==(const Locale& o) const { return code == o.code; }
};

}  // namespace Engine::Localization
