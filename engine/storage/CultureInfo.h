#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The formatting conventions of one culture: what numbers and dates look like in it.
//
// Formatting in this engine never reads the C or C++ locale of the process: text meant for
// files, wire formats and keys uses InvariantCulture(), text meant for the player uses
// CurrentCulture(), which comes from the device's language setting (LC_ALL, LC_MESSAGES or
// LANG here) and can be replaced.
class CultureInfo {
public:
    struct NumberFormat {
        std::string decimalSeparator;
        std::string groupSeparator;
        std::string negativeSign;
        std::string nanSymbol;
        std::string positiveInfinity;
        std::string negativeInfinity;
    };
    struct DateTimeFormat {
        std::string shortDatePattern;
        std::string longDatePattern;
        std::string shortTimePattern;
        std::string longTimePattern;
        std::string amDesignator;
        std::string pmDesignator;
        std::string dateSeparator;
        std::string timeSeparator;
    };

    // "" for the invariant culture, else a name such as "fr-FR".
    std::string name;
    NumberFormat number;
    DateTimeFormat dateTime;

    static const CultureInfo& InvariantCulture();
    static const CultureInfo& CurrentCulture();
    // Cultures are static objects; the reference stays valid for the process.
    static void SetCurrentCulture(const CultureInfo& culture);

    // A culture by name ("fr-FR", "fr_FR.UTF-8" and "fr" all give fr-FR); null when unknown.
    static const CultureInfo* Find(std::string_view name);
    // The culture named by the process environment, else the invariant culture.
    static const CultureInfo& FromEnvironment();
    // Every culture this engine knows, the invariant one first.
    static const std::vector<const CultureInfo*>& All();

    bool IsInvariant() const { return name.empty(); }
};

}  // namespace Engine
