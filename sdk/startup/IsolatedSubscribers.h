#pragma once

#include <exception>

#include "engine/core/Event.h"

namespace Zantry::Moxel {

// Calls each subscriber of an event in its own guard: a failure is logged at exception
// level on the SDK's Main category and the next subscriber still runs.
class IsolatedSubscribers {
public:
    template <class... Args>
    static void Invoke(Engine::Event<Args...>& action, Args... args) {
        action.InvokeGuardedWith([](const std::exception* e) { Report(e); }, args...);
    }

private:
    static void Report(const std::exception* exception);
};

}  // namespace Zantry::Moxel
