#pragma once

#include <string>
#include <string_view>

#include "sdk/core/diagnostics/FormatArg.h"

namespace Zantry::Moxel::Core::Diagnostics {

// Composite formatting: "{index[,alignment][:format]}" placeholders, "{{" and "}}" for
// braces. A log call must never fail on its own text, so a malformed placeholder or an
// index without an argument stays in the output as written, and a format given without
// arguments is returned unchanged (it is then plain text, e.g. a captured engine line).
class CompositeFormat {
public:
    static std::string Format(std::string_view format, const FormatArgs& args);
};

}  // namespace Zantry::Moxel::Core::Diagnostics
