#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <typeindex>
#include <vector>

#include "sdk/core/services/ServiceRegistration.h"
#include "sdk/core/threading/SynchronizedEvent.h"

namespace Zantry::Moxel::Internal::Service {

// The registry of one locator scope: how to describe, clear and dispose every contract
// slot ever bound, and the scope's events. Lookups may bind slots from any thread (a
// concrete class is bound at its first Get), so the tables are locked; callbacks and
// event handlers always run outside the lock. Event handlers run one by one and the
// exception of one is logged without stopping the others.
class ServiceScopeRegistry {
public:
    using Registration = Moxel::Service::ServiceRegistration;

    // A slot became bound: its callbacks join the sets (once per contract), its
    // descriptor is stored, then ServiceRegistered is raised.
    void Announce(std::type_index contract, std::function<Registration()> describe,
                  std::function<bool()> clear, std::function<void()> dispose,
                  const Registration& registration);
    // A bound slot was removed: its descriptor goes, then ServiceRemoved is raised.
    void Removed(std::type_index contract);

    std::vector<Registration> GetRegistrations() const;
    // Disposes every slot's instance; a failing disposal is logged and the next goes on.
    void DisposeAll();
    // Unbinds every slot, empties the tables, then raises ServicesCleared.
    void Clear();

    Core::Threading::SynchronizedEvent<const Registration&>& ServiceRegistered() {
        return registered_;
    }
    Core::Threading::SynchronizedEvent<std::type_index>& ServiceRemoved() { return removed_; }
    Core::Threading::SynchronizedEvent<>& ServicesCleared() { return cleared_; }

private:
    mutable std::mutex mutex_;
    std::map<std::type_index, std::function<Registration()>> descriptors_;
    // Insertion order, one entry per contract.
    std::vector<std::pair<std::type_index, std::function<bool()>>> clearCallbacks_;
    std::vector<std::pair<std::type_index, std::function<void()>>> disposeCallbacks_;
    Core::Threading::SynchronizedEvent<const Registration&> registered_;
    Core::Threading::SynchronizedEvent<std::type_index> removed_;
    Core::Threading::SynchronizedEvent<> cleared_;
};

}  // namespace Zantry::Moxel::Internal::Service
