#pragma once

#include <functional>

#include "engine/core/Debug.h"

namespace Zantry::Moxel::Internal {

// Where the log settings switch the logging of the outside analytics SDKs: the analytics
// hub installs its handler when it is made. Until then a change has nowhere to go and is
// dropped; the hub asks for the current settings at its creation.
class AnalyticsSdkLogLevel {
public:
    // (logging on, level)
    using Handler = std::function<void(bool enabled, ::Engine::LogType level)>;

    static void SetHandler(Handler handler);
    static void Apply(bool enabled, ::Engine::LogType level);
};

}  // namespace Zantry::Moxel::Internal
