#pragma once

#include <optional>
#include <typeindex>

#include "sdk/core/services/ServiceLifeCycle.h"

namespace Zantry::Moxel::Service {

// What one contract is bound to, as of the moment it was built.
struct ServiceRegistration {
    std::type_index ContractType;
    // The bound implementation type, else the instance's type, else the contract itself
    // when it is a concrete class; none for an interface bound to a factory only.
    std::optional<std::type_index> ImplementationType;
    ServiceLifeCycle LifeCycle = ServiceLifeCycle::Singleton;
    bool IsInstantiated = false;
};

}  // namespace Zantry::Moxel::Service
