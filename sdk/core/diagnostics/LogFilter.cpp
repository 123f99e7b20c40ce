/*
 * Decides whether a line is suppressed by comparing its start with the configured prefixes.
 */
#include "sdk/core/diagnostics/LogFilter.h"

#include <algorithm>
#include <cctype>

namespace Zantry::Moxel::Core::Diagnostics {

namespace {
// Empty text counts as blank. The unsigned char parameter matters because std::isspace is
// undefined for negative values.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
// Folds ASCII letters only, whatever the locale.
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool StartsWithIgnoreCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Upper(text[i]) != Upper(prefix[i])) return false;
    return true;
}
}  // namespace

bool LogFilter::ShouldFilter(const std::string& text) const {
    if (!enabled_ || IsBlank(text)) return false;
    // Blank prefixes are skipped, since an empty one would match every line.
    for (const auto& prefix : prefixes_)
        if (!IsBlank(prefix) && StartsWithIgnoreCase(text, prefix)) return true;
    return false;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
