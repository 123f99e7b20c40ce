#pragma once

#include <functional>
#include <memory>

#include "sdk/replay/core/ITouchSource.h"

namespace OstrimCore {

// The one factory of touch sources, set by the engine layer at load time.
class TouchSources {
public:
    using Factory = std::function<std::unique_ptr<ITouchSource>()>;
    static void RegisterInputSystem(Factory create);
    // None when no factory is set.
    static std::unique_ptr<ITouchSource> Create();
};

}  // namespace OstrimCore
