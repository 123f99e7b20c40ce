#pragma once

#include <memory>

#include "sdk/replay/core/ReplayConfig.h"

namespace OstrimCore {

enum class ReplayConfigStatus {
    None = 0,      // nothing known yet
    Disabled = 1,  // the project records nothing
    Enabled = 2,
};

// What the client knows of the project's configuration.
struct ReplayConfigState {
    ReplayConfigStatus Status = ReplayConfigStatus::None;
    // Present only when Enabled.
    std::shared_ptr<const ReplayConfig> Config;

    static ReplayConfigState None();
    static ReplayConfigState Disabled();
    // A null config is an argument-null error.
    static ReplayConfigState Enabled(std::shared_ptr<const ReplayConfig> config);
};

}  // namespace OstrimCore
