#pragma once

#include <string>
#include <vector>

#include "sdk/core/diagnostics/ILogFilter.h"

namespace Zantry::Moxel::Core::Diagnostics {

// Suppresses lines starting with one of its prefixes, letter case ignored.
class LogFilter final : public ILogFilter {
public:
    LogFilter() = default;
    LogFilter(bool enabled, std::vector<std::string> prefixes)
        : enabled_(enabled), prefixes_(std::move(prefixes)) {}

    // True when enabled, the text is not blank and it starts with a non-blank prefix
    // (ordinal comparison ignoring case).
    bool ShouldFilter(const std::string& text) const override;

    bool Enabled() const { return enabled_; }
    const std::vector<std::string>& Prefixes() const { return prefixes_; }

private:
    bool enabled_ = false;
    std::vector<std::string> prefixes_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
