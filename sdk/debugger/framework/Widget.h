#pragma once

#include "engine/core/Component.h"

namespace Zantry::Moxel::Debugger {

// Base of every debugger widget and screen.
class Widget : public Engine::Component {};

class IDebugRefreshable {
public:
    virtual ~IDebugRefreshable() = default;
    virtual void Refresh() = 0;
};

}  // namespace Zantry::Moxel::Debugger
