#pragma once

#include <string_view>

namespace Zantry::Moxel::Internal::Analytics {

// True when `text` is one JSON value written exactly as parsing it and dumping it compactly
// (keys in order, invalid UTF-8 replaced) would write it again, so the record can take it
// as it is. False sends the text the long way; it never accepts what that way changes.
bool IsCompactDumpedJson(std::string_view text);
// True when `text` is a finite number with a fraction or exponent that the compact dump writes
// in the same characters.
bool IsDumpedFloatingNumber(std::string_view text);

}  // namespace Zantry::Moxel::Internal::Analytics
