#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zantry::Moxel::Core::Utils {

// Text formatting for the debugger and the logs. Characters are counted as code points.
class StringExtension {
public:
    // -1, 0 or 1. Parts both versions have are compared as integers, the first difference
    // deciding; then any further part of the longer one that is not "0" decides ("1.2" and
    // "1.2.0.0" are equal). A part that is no integer is a FormatException.
    static int CompareVersionTo(const std::string& currentVersion,
                                const std::string& minimalVersion);
    // The text before the last "."; the whole text when it has none.
    static std::string RemoveVersionLastDigit(const std::string& version);

    static std::string BoldText(const std::string& text) { return "<b>" + text + "</b>"; }
    static std::string ColorText(const std::string& text, const std::string& hexColor) {
        return "<color=" + hexColor + ">" + text + "</color>";
    }
    // Without any white space.
    static std::string RemoveSpace(const std::string& text);
    // Without any occurrence of textToRemove (an empty one is an ArgumentException).
    static std::string Remove(const std::string& text, const std::string& textToRemove);
    static std::string StringValue(int32_t value);
    static std::string StringValue(float value);
    // A lower-case ASCII letter at the very start upper-cased.
    static std::string Capitalize(const std::string& text);
    // Lower-cased, blanks replaced by "_".
    static std::string FormatKeyName(const std::string& text);
    // "HUDState_playerName" -> "HUD State Player Name"; all-capital words and words such as
    // "iOS" stay as they are.
    static std::string ToTitleCase(const std::string& str);
    // The first maxChars characters and "..." when the text is longer; else the text.
    static std::string Truncate(const std::string& value, int maxChars);
    // Puts the text on the system clipboard.
    static void CopyToClipboard(const std::string& text);
};

}  // namespace Zantry::Moxel::Core::Utils
