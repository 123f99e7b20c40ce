#pragma once

#include "sdk/core/services/ServiceScopeRegistry.h"

namespace Zantry::Moxel::Internal::Service {

// The registry of one locator scope, created on first use.
template <class Scope>
class ServiceBridgeContainer {
public:
    static ServiceScopeRegistry& Registry() {
        static ServiceScopeRegistry registry;
        return registry;
    }
};

}  // namespace Zantry::Moxel::Internal::Service
