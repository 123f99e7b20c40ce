#pragma once

#include <functional>
#include <memory>

#include "sdk/replay/core/INativeReplay.h"

namespace OstrimCore {

// The platform's native module. This platform has none: the inert one.
class NativeReplays {
public:
    using Factory = std::function<std::shared_ptr<INativeReplay>()>;

    static std::shared_ptr<INativeReplay> Create();
    // Tests put their own module in; an empty factory restores the platform's.
    static void SetFactoryForTesting(Factory factory);
};

}  // namespace OstrimCore
