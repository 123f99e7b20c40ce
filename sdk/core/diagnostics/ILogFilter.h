#pragma once

#include <string>

namespace Zantry::Moxel::Core::Diagnostics {

// Decides whether a captured engine line is suppressed.
class ILogFilter {
public:
    virtual ~ILogFilter() = default;
    virtual bool ShouldFilter(const std::string& text) const = 0;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
