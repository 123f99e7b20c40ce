#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel {

// One field of the settings asset as a viewer shows it.
struct ZantrySettingsField {
    std::string name;
    std::string text;
    // A key or token of an outside service: its text is "set" or "(not set)", never the
    // value itself.
    bool secret = false;
};

// The settings asset has no reflection: this is its table of fields by name, in ordinal
// order, each value as text (booleans "True"/"False", records as their JSON text, colours
// "RGBA(r, g, b, a)", lists joined with ", ").
class ZantrySettingsFields {
public:
    static std::vector<ZantrySettingsField> Of(const ZantrySettings& settings);
    static bool IsSecretFieldName(std::string_view name);
    static constexpr const char* kSet = "set";
    static constexpr const char* kNotSet = "(not set)";
};

}  // namespace Zantry::Moxel
