#pragma once

#include <utility>

namespace Zantry::Moxel::Core::Profiling {

class HttpMessageHandlerExtensions {
public:
    // Where a profiler is present this would wrap `inner` in an HttpClientProfilingHandler;
    // this build has none, so the handler is handed back as it is.
    template <class Handler>
    static Handler WithHttpProfiling(Handler inner) {
        return inner;
    }
};

}  // namespace Zantry::Moxel::Core::Profiling
