#pragma once

#include <cstdint>

namespace Zantry::Moxel::Service {

// Singleton: one instance, kept. Transient: a new instance at every lookup.
enum class ServiceLifeCycle : int32_t { Singleton = 0, Transient = 1 };

inline const char* ToString(ServiceLifeCycle lifeCycle) {
    return lifeCycle == ServiceLifeCycle::Transient ? "Transient" : "Singleton";
}

}  // namespace Zantry::Moxel::Service
