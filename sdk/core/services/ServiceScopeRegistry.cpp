/*
 * Keeps, for one locator scope, a table of callbacks per contract and raises the scope's events.
 * Announce fills the tables, Removed takes out a descriptor, and the remaining methods run what
 * was stored. Each of them touches the tables under mutex_ and calls foreign code only after
 * releasing it, because the mutex is not recursive and a callback may come back into the registry.
 */
#include "sdk/core/services/ServiceScopeRegistry.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Internal::Service {

namespace {
using Core::Diagnostics::CoreLogger;

// A null e stands for something thrown that is not a std::exception; a placeholder exception is
// logged for it.
void LogFailure(const std::exception* e, const std::string& message) {
    if (e)
        CoreLogger::Core().Exception(*e, message);
    else
        CoreLogger::Core().Exception(::Engine::Exception("unknown exception"), message);
}

// Reads the vector unguarded, so the caller must hold mutex_.
template <class Callbacks>
bool HasContract(const Callbacks& callbacks, std::type_index contract) {
    return std::any_of(callbacks.begin(), callbacks.end(),
                       [&](const auto& entry) { return entry.first == contract; });
}
}  // namespace

void ServiceScopeRegistry::Announce(std::type_index contract,
                                    std::function<Registration()> describe,
                                    std::function<bool()> clear, std::function<void()> dispose,
                                    const Registration& registration) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A contract that was removed and bound again still has its callbacks here, since Removed
        // erases just the descriptor. It keeps its old place in the order, while the descriptor is
        // stored anew.
        if (!HasContract(clearCallbacks_, contract))
            clearCallbacks_.emplace_back(contract, std::move(clear));
        if (!HasContract(disposeCallbacks_, contract))
            disposeCallbacks_.emplace_back(contract, std::move(dispose));
        descriptors_.insert_or_assign(contract, std::move(describe));
    }
    const std::string name = Core::Utils::TypeName::Of(contract);
    registered_.Snapshot().InvokeGuardedWith(
        [&](const std::exception* e) {
            LogFailure(e, "ServiceRegistered handler failed for '" + name + "'.");
        },
        registration);
}

void ServiceScopeRegistry::Removed(std::type_index contract) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        descriptors_.erase(contract);
    }
    const std::string name = Core::Utils::TypeName::Of(contract);
    removed_.Snapshot().InvokeGuardedWith(
        [&](const std::exception* e) {
            LogFailure(e, "ServiceRemoved handler failed for '" + name + "'.");
        },
        contract);
}

// The result is ordered by type_index, the map's key, not by binding.
std::vector<ServiceScopeRegistry::Registration> ServiceScopeRegistry::GetRegistrations() const {
    std::vector<std::function<Registration()>> describe;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [contract, fn] : descriptors_) describe.push_back(fn);
    }
    std::vector<Registration> out;
    out.reserve(describe.size());
    for (const auto& fn : describe) out.push_back(fn());
    return out;
}

void ServiceScopeRegistry::DisposeAll() {
    std::vector<std::function<void()>> callbacks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [contract, fn] : disposeCallbacks_) callbacks.push_back(fn);
    }
    for (const auto& fn : callbacks) {
        // The guard is per callback, so one failure costs only its own slot.
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(&e, "Service dispose failed during DisposeAll.");
        } catch (...) {
            LogFailure(nullptr, "Service dispose failed during DisposeAll.");
        }
    }
}

void ServiceScopeRegistry::Clear() {
    std::vector<std::function<bool()>> callbacks;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [contract, fn] : clearCallbacks_) callbacks.push_back(fn);
    }
    // Runs while the tables are still filled, so ServicesCleared comes after the slots have been
    // emptied and their removals announced.
    for (const auto& fn : callbacks) fn();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clearCallbacks_.clear();
        disposeCallbacks_.clear();
        descriptors_.clear();
    }
    cleared_.Snapshot().InvokeGuardedWith(
        [](const std::exception* e) { LogFailure(e, "ServicesCleared handler failed."); });
}

}  // namespace Zantry::Moxel::Internal::Service
