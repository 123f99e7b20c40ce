#pragma once

#include <optional>
#include <string>

namespace Zantry::QUAV::Internal {

// What every platform bridge shares: initialisation reaches the plug-in at most once, and
// the plug-in's callbacks are dispatched inside a guard.
class QuavSdkBase {
public:
    virtual ~QuavSdkBase() = default;

    // The first call marks the bridge initialised (also when the attempt fails, so it is
    // not repeated), makes sure the main-thread executor exists and starts the plug-in.
    virtual void Initialize();

    // The plug-in's thread: one event text, dispatched without letting anything escape.
    static void HandleEventBackgroundCallback(const std::optional<std::string>& propsStr);

protected:
    virtual void InitializeSdk() = 0;
    bool _isInitialized = false;
};

}  // namespace Zantry::QUAV::Internal
